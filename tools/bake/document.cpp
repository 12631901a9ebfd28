/*
 * Turns a file of SVG with variables, repetition and links into one tree of elements and a table
 * of shared definitions. The work is a recursion: expand() asks copiesOf() for the variables of
 * each copy, copyOf() builds one, and its children go back to expand(). Links leave that path
 * through follow(), which may open a further file; a `<use>` then takes its target in as a child,
 * while a url() or other href becomes an entry made by define(). Helpers throw BadValue without a
 * place, and expand() or readDocument() adds the file and line.
 */
#include "bake/document.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "bake/expression.h"
#include "bake/words.h"

namespace tarsel::bake {
namespace {

namespace fs = std::filesystem;

// Written by define() and searched for by definitionsFor(), so both must use the same prefix.
constexpr std::string_view definitionPrefix = "def-";
// Limits nested calls of expand(). Plain children count as well as followed links, so this also
// bounds how deep ordinary markup may go.
constexpr int deepestNesting = 200;

bool isAmong(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// Elements that draw nothing where they stand.
bool isOnlyReferredTo(std::string_view name) {
    // Asked only about children met on the way down. A target reached through follow() skips this
    // test, which is how a symbol inside defs still gets drawn.
    return name.find(':') != std::string_view::npos ||
           isAmong(name, {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "filter", "mask",
                          "clipPath", "marker", "title", "desc", "metadata"});
}

// The settings that used() may lift from a target to the group around it.
bool isClipAttribute(std::string_view name) {
    return isAmong(name, {"data-class", "data-frames", "data-labels", "data-play", "data-loop", "data-rate",
                          "data-file"});
}

// copyOf() keeps these on the element with their variables worked out, and openingTag() leaves
// them out of the SVG.
bool isTimelineAttribute(std::string_view name) {
    return isClipAttribute(name) || isAmong(name, {"data-clip", "data-on", "data-tween", "data-pivot",
                                                   "data-tap", "data-mask", "data-text"});
}

// Enough for text and for values in double quotes, which is how openingTag() writes them; other
// characters pass unchanged.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        result += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return result;
}

/// The pairs of "a: 1; b: 2", in order.
std::vector<std::pair<std::string, std::string>> settingsIn(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> settings;
    for (const std::string& setting : split(text, ";")) {
        // Only the first colon divides, so a value may hold further ones: "a: x:y" sets a to
        // "x:y".
        const auto colon = setting.find(':');
        if (colon == std::string::npos) throw BadValue("expected \"name: value\", not \"" + setting + "\"");
        settings.emplace_back(trimmed(setting.substr(0, colon)), trimmed(setting.substr(colon + 1)));
    }
    return settings;
}

// A list with a | in it is cut there alone, so its values may hold spaces, and ".." has no meaning
// in it. Otherwise each word is a value or a range: "1..3" stands for 1, 2 and 3.
std::vector<std::string> repeatValues(const std::string& list) {
    if (list.find('|') != std::string::npos) return split(list, "|");
    std::vector<std::string> values;
    for (const std::string& word : split(list)) {
        const auto dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        const double last = toNumber(word.substr(dots + 2));
        // Steps by one from the first number and never passes the last: "0.5..2" gives 0.5 and
        // 1.5, and "3..1" gives nothing.
        for (double k = toNumber(word.substr(0, dots)); k <= last; ++k) values.push_back(toText(k));
    }
    return values;
}

/// The variables of each copy of an element.
std::vector<Variables> copiesOf(pugi::xml_node node, Variables variables) {
    // The order is defaults, repetition, data-let, data-if, each seeing what came before. With
    // data-repeat="x: 0..2", data-let="y: {x*10}" and data-if="x != 1", the copies have x 0 and y
    // 0, then x 2 and y 20. A default yields to a value handed down from outside, so a `<use>` can
    // set what its target merely presumes.
    for (const auto& [name, value] : settingsIn(node.attribute("data-default").value())) {
        if (!variables.contains(name)) variables[name] = substitute(value, variables);
    }
    std::vector<Variables> copies{variables};
    // Several lists run side by side, not nested: "x: 1..3; y: 4..6" makes three copies, (1, 4),
    // (2, 5) and (3, 6). A list is worked out before the copies differ, so it cannot use a name
    // that another list sets.
    for (bool first = true; const auto& [name, list] : settingsIn(node.attribute("data-repeat").value())) {
        const auto values = repeatValues(substitute(list, variables));
        // The first list replaces the single starting copy and fixes the number; later ones must
        // match it. An empty first list leaves no copies.
        if (std::exchange(first, false)) copies.assign(values.size(), variables);
        if (values.size() != copies.size()) throw BadValue("the lists of data-repeat differ in length");
        for (std::size_t k = 0; k < values.size(); ++k) copies[k][name] = values[k];
    }
    for (Variables& copy : copies) {
        // Worked out per copy and in order, so a setting may use the ones before it.
        for (const auto& [name, value] : settingsIn(node.attribute("data-let").value())) {
            copy[name] = substitute(value, copy);
        }
    }
    if (const auto test = node.attribute("data-if")) {
        std::erase_if(copies, [&](const Variables& copy) {
            // Only the exact text "0" drops a copy. A test that is just a variable's name yields
            // that variable's text as written, so "0.0" keeps it.
            return evaluate(substitute(test.value(), copy), copy) == "0";
        });
    }
    return copies;
}

// A parsed file with an index of its ids. The nodes it hands out point into xml_, so they are
// valid only as long as the Source lives.
class Source {
public:
    explicit Source(fs::path file) : path(std::move(file)) {
        std::ifstream stream{path};
        if (!stream) throw BadValue("cannot read " + path.string());
        const std::string text = (std::ostringstream{} << stream.rdbuf()).str();
        for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            lineEnds_.push_back(at);
        // Text made only of white space is kept, since a space between two tspans counts; copyOf()
        // drops it outside text elements.
        const auto result =
            xml_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!result) throw MarkupError(where(result.offset), result.description());
        for (const auto& found : xml_.select_nodes("//*[@id]")) {
            if (ids_.emplace(found.node().attribute("id").value(), found.node()).second) continue;
            throw MarkupError(where(found.node().offset_debug()), "this id is taken");
        }
    }

    pugi::xml_node root() const { return xml_.document_element(); }

    pugi::xml_node find(const std::string& id) const {
        const auto found = ids_.find(id);
        return found == ids_.end() ? pugi::xml_node{} : found->second;
    }

    std::string where(std::ptrdiff_t offset) const {
        const auto line =
            std::ranges::lower_bound(lineEnds_, static_cast<std::size_t>(offset)) - lineEnds_.begin();
        return path.string() + ":" + std::to_string(line + 1);
    }

    const fs::path path;

private:
    pugi::xml_document xml_;
    std::map<std::string, pugi::xml_node> ids_;
    std::vector<std::size_t> lineEnds_;
};

/// Works out variables, repetition and references.
class Expander {
public:
    explicit Expander(fs::path materials) : materials_(std::move(materials)) {}

    Document read(const fs::path& file) {
        const Source& source = open(file);
        Element top;
        // The nameless holder collects whatever the root expands to, so a root that repeats or is
        // dropped by data-if is refused below.
        expand({&source, source.root()}, {}, top);
        if (top.children.size() != 1 || top.children[0].name != "svg")
            throw BadValue("this is not one <svg>");
        document_.root = std::move(top.children[0]);
        // Moves the result out, so an Expander serves for one read.
        return std::move(document_);
    }

private:
    // A node together with its file, which is needed to resolve its links and to name its line.
    struct Node {
        const Source* source;
        pugi::xml_node xml;
    };

    const Source& open(const fs::path& file) {
        // Different spellings of a path, such as "a/../b.svg" and "b.svg", share one entry, so the
        // file is parsed and listed once.
        const fs::path path = file.lexically_normal();
        auto& source = sources_[path];
        if (!source) {
            source = std::make_unique<Source>(path);
            document_.sources.push_back(path);
        }
        return *source;
    }

    Node follow(const Source& from, const std::string& written, const Variables& variables) {
        // An id that has a variable in it is found by its spelling.
        if (const auto same = written.starts_with('#') ? from.find(written.substr(1)) : pugi::xml_node{})
            return {&from, same};
        const std::string link = substitute(written, variables);
        const auto hash = link.find('#');
        if (hash == std::string::npos) throw BadValue("\"" + link + "\" names no id");
        const std::string id = link.substr(hash + 1);
        // A link with a file name is relative to the file it is written in, not to the one being
        // read. Only a bare "#id" falls back to the materials, which are therefore opened, and
        // listed as a source, on first need.
        const Source* source = hash == 0 ? &from : &open(from.path.parent_path() / link.substr(0, hash));
        if (hash == 0 && !source->find(id)) source = &open(materials_);
        if (!source->find(id)) throw BadValue("there is no " + link);
        return {source, source->find(id)};
    }

    /// Puts a gradient or the like among the document's definitions, and returns its id there.
    std::string define(const Source& from, const std::string& link, const Variables& variables) {
        // Expands the target with the variables of the place that refers to it. One gradient used
        // with two colours thus becomes two definitions, while equal results share one.
        Element holder;
        expand(follow(from, link, variables), variables, holder);
        if (holder.children.size() != 1) throw BadValue(link + " must stand exactly once");
        Element& definition = holder.children[0];
        // The XML is the key and has no id yet; with an id in it, no two would ever match. The
        // size is taken before the insertion, so numbers start at 0.
        const auto [known, added] =
            ids_.try_emplace(definition.xml(), std::string{definitionPrefix} + std::to_string(ids_.size()));
        if (added) {
            definition.attributes["id"] = known->second;
            document_.definitions[known->second] = definition.xml();
        }
        return known->second;
    }

    // Replaces each url(#name) by url(#def-N). The link goes to define() unsubstituted, because
    // follow() first tries its literal spelling.
    std::string valueOf(const Source& source, std::string_view written, const Variables& variables) {
        constexpr std::string_view url = "url(";
        std::string value;
        for (auto start = written.find(url); start != std::string_view::npos; start = written.find(url)) {
            const auto end = written.find(')', start);
            if (end == std::string_view::npos) throw BadValue("a url( is never closed");
            const std::string link{written.substr(start + url.size(), end - start - url.size())};
            value += substitute(written.substr(0, start), variables) + "url(#" +
                     define(source, link, variables) + ")";
            written.remove_prefix(end + 1);
        }
        // A variable may hold a whole url(), too.
        const std::string rest = substitute(written, variables);
        // A link that comes out of a variable is looked up from the file of the element that uses
        // it, wherever the variable was set.
        return value + (rest.find(url) == std::string::npos ? rest : valueOf(source, rest, variables));
    }

    // Appends one element per copy to the parent, possibly none. An element and all below it see
    // the variables of their own copy.
    void expand(Node node, const Variables& variables, Element& parent) {
        const std::string where = node.source->where(node.xml.offset_debug());
        if (++depth_ > deepestNesting) throw MarkupError(where, "this refers to itself");
        try {
            for (const Variables& copy : copiesOf(node.xml, variables)) {
                parent.children.push_back(copyOf(node, copy));
                parent.children.back().where = where;
            }
        } catch (const BadValue& fault) {
            throw MarkupError(where, fault.what());
        }
        // Not reached when something throws, but that ends the whole read and the Expander with
        // it.
        --depth_;
    }

    Element copyOf(Node node, const Variables& variables) {
        Element element{.name = node.xml.name()};
        if (element.name == "style") throw BadValue("style sheets are not supported; use attributes");
        std::string link;
        for (const auto attribute : node.xml.attributes()) {
            const std::string name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                link = attribute.value();
            } else if (name.starts_with("data-") && !isTimelineAttribute(name)) {
                // These four have done their work in copiesOf(). Refusing other names catches
                // misspelt ones.
                if (!isAmong(name, {"data-repeat", "data-let", "data-default", "data-if"}))
                    throw BadValue("unknown attribute " + name);
            } else if (name != "id" && name != "xmlns" &&
                       (name.find(':') == std::string::npos || name == "xml:space")) {
                // The id is left behind, as copies would repeat it; links to definitions use the
                // new ids instead.
                element.attributes[name] = valueOf(*node.source, attribute.value(), variables);
            }
        }
        if (element.name == "use")
            return used(std::move(element), follow(*node.source, link, variables), variables);
        // Here an href has to name an element, such as a gradient to inherit from, which then
        // joins the definitions.
        if (!link.empty()) element.attributes["href"] = "#" + define(*node.source, link, variables);
        if (element.name == "symbol") element.name = "g";

        const bool holdsWords = isAmong(element.name, {"text", "tspan", "textPath"});
        for (const auto child : node.xml.children()) {
            if (child.type() == pugi::node_element) {
                if (!isOnlyReferredTo(child.name())) expand({node.source, child}, variables, element);
            } else if (holdsWords) {
                element.children.push_back({.words = substitute(child.value(), variables)});
            }
        }
        return element;
    }

    /// Turns a `<use>` into a group that holds a copy of its target.
    Element used(Element use, Node target, const Variables& variables) {
        use.name = "g";
        if (use.has("x") || use.has("y")) {
            // The shift goes after the element's own transform, so that one applies to it too:
            // scale(2) with x="3" becomes "scale(2) translate(3 0)".
            use.attributes["transform"] += " translate(" + use.get("x", "0") + " " + use.get("y", "0") + ")";
        }
        for (const char* spent : {"x", "y", "width", "height"}) use.attributes.erase(spent);
        // Passes on the variables of the `<use>`, so its data-let reaches the target.
        expand(target, variables, use);
        // When the `<use>` names a clip and its only child does not, the child's clip settings
        // move up to the group. insert() keeps what is already there, so settings on the `<use>`
        // win.
        if (!use.has("data-clip") || use.children.size() != 1 || use.children[0].has("data-clip")) return use;
        std::erase_if(use.children[0].attributes, [&use](const auto& attribute) {
            if (isClipAttribute(attribute.first)) use.attributes.insert(attribute);
            return isClipAttribute(attribute.first);
        });
        return use;
    }

    fs::path materials_;
    // Pointers, so that a Source stays in place for the nodes and references held during the
    // recursion.
    std::map<fs::path, std::unique_ptr<Source>> sources_;
    std::map<std::string, std::string> ids_;  ///< By a definition's XML.
    Document document_;
    int depth_ = 0;
};

/// A clip path may hold only shapes, so the groups that stand for `<use>` there are dissolved.
void appendShapes(const Element& element, const std::string& outerTransform, std::string& xml) {
    // Outer transforms come first, as nesting would apply them: a group's translate(5 0) and a
    // shape's scale(2) give "translate(5 0) scale(2)". Nothing else of the group is carried down.
    const std::string transform = outerTransform + " " + element.get("transform");
    if (element.name == "g") {
        for (const Element& child : element.children) appendShapes(child, transform, xml);
        return;
    }
    Element shape = element;
    if (!trimmed(transform).empty()) shape.attributes["transform"] = trimmed(transform);
    xml += shape.xml();
}

}  // namespace

std::string Element::get(std::string_view attribute, std::string otherwise) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) return otherwise;
    return found->second;
}

std::string Element::openingTag() const {
    std::string tag = "<" + name;
    // The map is sorted by name, so the order in which attributes were written does not matter
    // when define() compares XML.
    for (const auto& [key, value] : attributes) {
        if (!key.starts_with("data-")) tag += " " + key + "=\"" + escaped(value) + "\"";
    }
    return tag + ">";
}

std::string Element::xml() const {
    if (name.empty()) return escaped(words);
    std::string text = openingTag();
    for (const Element& child : children) {
        if (name == "clipPath") {
            appendShapes(child, "", text);
        } else {
            text += child.xml();
        }
    }
    return text + "</" + name + ">";
}

std::string Document::definitionsFor(std::string_view xml) const {
    const std::string mark = "#" + std::string{definitionPrefix};
    std::set<std::string> seen;
    std::string all;
    // Follows references through the definitions themselves, as a gradient may name another. The
    // views point into the given text and the map's strings, both of which stay unchanged here.
    for (std::vector<std::string_view> unread{xml}; !unread.empty();) {
        const std::string_view text = unread.back();
        unread.pop_back();
        for (auto at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
            // An id ends at the bracket of url(#def-2) or the quote of href="#def-2"; both give
            // "def-2".
            const std::string id{text.substr(at + 1, text.find_first_of(")\"", at) - at - 1)};
            if (seen.insert(id).second) all += unread.emplace_back(definitions.at(id));
        }
    }
    return all;
}

Document readDocument(const fs::path& file, const fs::path& materials) {
    try {
        return Expander{materials}.read(file);
    } catch (const BadValue& fault) {
        // Catches what fails outside any element, such as an unreadable main file or a root that
        // is not one svg; no better line is known.
        throw MarkupError(file.string() + ":1", fault.what());
    }
}

}  // namespace tarsel::bake
