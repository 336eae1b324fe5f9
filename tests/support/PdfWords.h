// The words of a one-page PDF with their boxes, as poppler reads them
// (pdftotext -bbox), in points from the page's top left corner.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

struct PageText {
    double width = 0, height = 0;
    std::vector<Word> words;
};

PageText ReadPage(const std::string& pdf);

}  // namespace testsupport
