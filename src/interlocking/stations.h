#pragma once

// The numbering of the three crossing stations, as the interlocking uses it. The numbers follow
// one scheme, so the rules compute them instead of looking them up:
//   station b = 1 Debschwitz, 2 Zwötzen, 3 Bieblach; its tracks are 10b+1 .. (11, 12, 13; 21..24;
//   31, 32); its west end is line element 2b (2, 4, 6), its east end 2b+1 (3, 5, 7); its question
//   index is 10b.
//   Track k: west throat element k, east throat element k+5; the exit signal at its west end is
//   k+5 (direction 2), at its east end k (direction 1). The entry signal of an end carries the
//   number of its line element.

namespace wl {

inline int bahnhof(int element) {
    return element / 2;
}
inline int bahnhofVonGleis(int gleis) {
    return gleis / 10;
}
inline bool istWestende(int element) {
    return element % 2 == 0;
}
inline int westElement(int b) {
    return 2 * b;
}
inline int ostElement(int b) {
    return 2 * b + 1;
}
inline int frageIndex(int b) {
    return 10 * b;
}
inline int ersterGleis(int b) {
    return 10 * b + 1;
}
inline int letzterGleis(int b) {
    return b == 1 ? 13 : b == 2 ? 24 : 32;
}

// Trains enter over the west end in direction 1 (towards Langenberg), over the east end in 2.
inline int einfahrRichtung(int element) {
    return istWestende(element) ? 1 : 2;
}

// The throat element of track k at the end of `element`.
inline int kehle(int element, int gleis) {
    return istWestende(element) ? gleis : gleis + 5;
}
// The exit signal of track k at the end of `element`.
inline int ausfahrSignal(int element, int gleis) {
    return istWestende(element) ? gleis + 5 : gleis;
}

// The line tracks behind a station end: an exit route reserves them, and their direction is
// cleared when nothing is set. Element 2 covers track 1 as well (Röppisch has no element); 3 and
// 4 share the tracks between Debschwitz and Zwötzen, 5 and 6 those between Zwötzen and Bieblach.
struct StreckenGleise {
    int gleise[2];
};
inline StreckenGleise streckengleise(int element) {
    switch (element) {
        case 2:
            return {{1, 2}};
        case 3:
            return {{3, 4}};
        case 4:
            return {{3, 4}};
        case 5:
            return {{5, 6}};
        case 6:
            return {{5, 6}};
        case 7:
            return {{7, 0}};
        default:
            return {{0, 0}};
    }
}

}  // namespace wl
