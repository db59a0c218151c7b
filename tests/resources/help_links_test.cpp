// The help pages link to one another by relative file names and #anchors; the program
// opens some of them at an anchor. Every link has to land on a page and an id that exist,
// and every page has to be reachable from the contents page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Page {
    std::set<std::string> ids;
    std::vector<std::string> links;
};

std::map<std::string, Page> ReadPages() {
    std::map<std::string, Page> pages;
    const std::regex id(R"re(\sid="([^"]+)")re");
    const std::regex href(R"re(href="([^"]*)")re");
    for (const fs::directory_entry& entry : fs::directory_iterator(VELMOX_HELP_SOURCE_DIR)) {
        if (entry.path().extension() != ".html") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string html = text.str();
        Page& page = pages[entry.path().filename().string()];
        for (auto m = std::sregex_iterator(html.begin(), html.end(), id);
             m != std::sregex_iterator(); ++m)
            page.ids.insert((*m)[1]);
        for (auto m = std::sregex_iterator(html.begin(), html.end(), href);
             m != std::sregex_iterator(); ++m)
            page.links.push_back((*m)[1]);
    }
    return pages;
}

// Empty when the target exists, else what is missing.
std::string Missing(const std::map<std::string, Page>& pages, const std::string& from,
                    const std::string& link) {
    const std::size_t hash = link.find('#');
    const std::string file = hash == 0 ? from : link.substr(0, hash);
    const auto page = pages.find(file);
    if (page == pages.end()) return "no page " + file;
    if (hash != std::string::npos && !page->second.ids.contains(link.substr(hash + 1)))
        return "no id " + link.substr(hash + 1) + " in " + file;
    return {};
}

TEST(HelpLinks, EveryLinkAndEveryPlaceTheProgramOpensLandsOnAPageAndAnchorThatExist) {
    const auto pages = ReadPages();
    ASSERT_GT(pages.size(), 20u);
    for (const auto& [name, page] : pages)
        for (const std::string& link : page.links) {
            EXPECT_EQ(link.find("://"), std::string::npos) << name << " links outside: " << link;
            EXPECT_EQ(Missing(pages, name, link), "") << name << " -> " << link;
        }
    // Help / Contents, Help / Using help, the Tag One hint.
    for (const char* opened : {"index.html", "using-help.html", "mouse.html#tag"})
        EXPECT_EQ(Missing(pages, "index.html", opened), "") << opened;
}

TEST(HelpLinks, EveryPageIsReachableFromTheContents) {
    const auto pages = ReadPages();
    std::set<std::string> reached{"index.html"};
    std::vector<std::string> todo{"index.html"};
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        const auto page = pages.find(name);
        if (page == pages.end()) continue;
        for (const std::string& link : page->second.links) {
            const std::string file = link.substr(0, link.find('#'));
            if (!file.empty() && reached.insert(file).second) todo.push_back(file);
        }
    }
    for (const auto& [name, page] : pages)
        EXPECT_TRUE(reached.contains(name)) << name << " cannot be reached from index.html";
}

} // namespace
