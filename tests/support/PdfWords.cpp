/*
 * Runs pdftotext and picks the page size and the words out of its markup by plain text search,
 * without a parser. Output with no such tags gives a page of size 0 without words.
 */
#include "PdfWords.h"

#include <cstdio>
#include <utility>

#include "ChildProcess.h"

namespace testsupport {

namespace {

std::string Unescaped(std::string s) {
    // The ampersand comes last, so "&amp;lt;" ends as the text "&lt;" and not as "<". Each search
    // goes on behind the replacement, so nothing is unescaped twice.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    return s;
}

}  // namespace

PageText ReadPage(const std::string& pdf) {
    const std::string html = CommandOutput({"pdftotext", "-bbox", pdf, "-"});
    PageText page;
    const size_t pageAt = html.find("<page ");
    if (pageAt != std::string::npos)
        std::sscanf(html.c_str() + pageAt, "<page width=\"%lf\" height=\"%lf\"", &page.width, &page.height);
    // Words of every page would be gathered, while the size is the first page's.
    for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        Word w{};
        // A tag without all four numbers is passed over.
        if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.xMin,
                        &w.yMin, &w.xMax, &w.yMax) != 4)
            continue;
        const size_t open = html.find('>', at) + 1, close = html.find("</word>", open);
        w.text = Unescaped(html.substr(open, close - open));
        page.words.push_back(w);
    }
    return page;
}

}  // namespace testsupport
