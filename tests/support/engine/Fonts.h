#pragma once

#include <string>

namespace Testing {

// A TrueType font of four glyphs, 600 units wide: none for what it lacks, a square for 'A', a curved triangle for 'B',
// and both for 'C' and '中', the triangle at half its size. The square is 400 units wide and 700 high, from 100 units
// right of the pen and up from the baseline.
struct TestFont {
    std::string Encode() const;

    int unitsPerEm = 1000;
    // With programs that place the glyphs' points; without, the shapes themselves are looked at.
    bool hinted = false;
    // Inside a collection of fonts, alone.
    bool isCollection = false;
};

}  // namespace Testing
