#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarsel::bake {

/// An element of the art, after repetition and `<use>` have been worked out. Words have no name.
struct Element {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;
    std::string words;
    std::string where;  ///< "file:line"

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    std::string get(std::string_view attribute, std::string otherwise = {}) const;
    /// As plain SVG, without the `data-` attributes.
    std::string openingTag() const;
    std::string xml() const;
};

/// One source file with all that it draws on.
struct Document {
    Element root;
    /// Gradients, filters and the like, as XML, by the ids ("def-1", ...) that the elements now use.
    std::map<std::string, std::string> definitions;
    std::vector<std::filesystem::path> sources;

    /// The definitions that a piece of XML needs, as XML.
    std::string definitionsFor(std::string_view xml) const;
};

/// Throws MarkupError. `materials` is where an id is looked for that its own file lacks.
Document readDocument(const std::filesystem::path& file, const std::filesystem::path& materials);

}  // namespace tarsel::bake
