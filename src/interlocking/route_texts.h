#pragma once

// What the signal box says when a route is to be taken back.
namespace wl::texte {

// Refusal: a train is already committed to the route.
inline constexpr const char* M1 =
    "Du kannst das Signal nicht mehr zurücknehmen, da sich bereits ein Zug in diesem Gleis "
    "befindet. Falls es sich um einen Notfall handelt, dann benutze die Nothalt-Funktion. Bedenke "
    "aber, daß dann alle Signale zurückgenommen werden!";

// Refusal: the train obeys the hold order but is still rolling; its number goes in between.
inline constexpr const char* M2Anfang =
    "Du kannst das Signal noch nicht zurücknehmen, da der sich im Gleis befindliche Zug zwar "
    "Deinen Haltauftrag ausführt, aber noch nicht zu Stehen gekommen ist. Probier es einfach "
    "nochmal, wenn der ";
inline constexpr const char* M2Ende = " zum Halten gekommen ist!";

inline constexpr const char* Q1 =
    "Willst du die Einfahrt wirklich zurücknehmen? Unter Umständen kann das schwerwiegende Folgen "
    "haben!";
inline constexpr const char* Q2 =
    "Willst du die Ausfahrt wirklich zurücknehmen? Unter Umständen kann das schwerwiegende Folgen "
    "haben!";

// Taking back an entry route takes the exit onwards with it.
inline constexpr const char* M3 =
    "Nimm bitte hiermit auch zur Kenntnis, daß die zu dieser Fahrstraße ebenfalls schon "
    "eingestellte Ausfahrt aus diversen technischen Gründen gleichzeitig mit der Einfahrt "
    "zurückgenommen werden muß!";

}  // namespace wl::texte
