/*
 * Turns JSON text into a tree and a tree back into compact text. Parse runs the library's event
 * parser over a TreeBuilder, which attaches each value to the innermost open container and stops
 * the parser by returning false. Dump walks a finished tree recursively and appends to one output
 * string, handing strings and floats to helpers of their own and leaving the remaining scalars to
 * the library. The builder writes straight into a tree owned by Parse, which returns that tree
 * only if the whole text was accepted.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine::Json {
namespace {

/// Builds the tree from parser events, so duplicate keys and nesting depth are ours to decide.
class TreeBuilder {
public:
    explicit TreeBuilder(Tree& root) : root_(root) {}

    const std::string& error() const { return error_; }

    bool null() { return Add(nullptr) != nullptr; }
    bool boolean(bool value) { return Add(value) != nullptr; }
    bool number_integer(Tree::number_integer_t value) { return Add(value) != nullptr; }
    bool number_unsigned(Tree::number_unsigned_t value) { return Add(value) != nullptr; }
    bool number_float(Tree::number_float_t value, const std::string&) {
        return Add(value) != nullptr;
    }
    bool string(std::string& value) { return Add(std::move(value)) != nullptr; }
    bool binary(Tree::binary_t&) { return Refuse("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // The last of a repeated key wins, and it moves to where it last appeared.
    bool key(std::string& key) {
        Tree::object_t& object = open_.back()->get_ref<Tree::object_t&>();
        // The emplace in Add leaves an existing entry untouched, so without this erase
        // {"a":1,"a":2} would keep 1.
        object.erase(key);
        key_ = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        return Refuse(error.what());
    }

private:
    Tree* Add(Tree value) {
        // No open container means this is the top value, which replaces the root itself.
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Tree& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Tree::object_t& object = parent.get_ref<Tree::object_t&>();
        // The pending key is used up as soon as its value is attached, even when that value is a
        // container just opening, so keys inside the nested object can reuse key_.
        return &object.emplace(std::move(key_), std::move(value)).first->second;
    }

    // Only the innermost open container grows, so the pointers to its ancestors stay valid.
    bool Open(Tree container) {
        // Checked before attaching, so exactly MaxDepth containers may be open at once and the
        // next one ends the parse.
        if (open_.size() >= detail::MaxDepth) {
            return Refuse("nested deeper than " + std::to_string(detail::MaxDepth));
        }
        // The pointer must be to the container as stored in the tree, not to the local one,
        // because later values are added through it.
        open_.push_back(Add(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    bool Refuse(std::string reason) {
        // The first reason is kept; a later refusal cannot overwrite it.
        if (error_.empty()) {
            error_ = std::move(reason);
        }
        return false;
    }

    Tree& root_;
    // Path from the root to the innermost open container, which is last; the pointers refer into
    // root_.
    std::vector<Tree*> open_;
    std::string key_;
    std::string error_;
};

void DumpString(const std::string& text, std::string& out) {
    // Invalid UTF-8 in a string becomes U+FFFD instead of an exception.
    out += Tree(text).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

void DumpFloat(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest shortest-form double takes 24 characters, so to_chars cannot run out of room and
    // its error code is not read.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const std::string_view shortest(text, static_cast<std::size_t>(end - text));
    out += shortest;
    // Keeps a whole float reading back as a float rather than an integer.
    if (shortest.find_first_of(".e") == std::string_view::npos) {
        // 2.0 comes out of to_chars as "2" and becomes "2.0", while "0.5" and "1e+30" already read
        // as floats and stay as they are.
        out += ".0";
    }
}

void DumpTree(const Tree& tree, std::string& out) {
    switch (tree.type()) {
        case Tree::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : tree.items()) {
                out += first ? "" : ",";
                first = false;
                DumpString(key, out);
                out += ':';
                DumpTree(value, out);
            }
            out += '}';
            return;
        }
        case Tree::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < tree.size(); ++i) {
                out += i == 0 ? "" : ",";
                DumpTree(tree[i], out);
            }
            out += ']';
            return;
        }
        case Tree::value_t::string:
            DumpString(tree.get_ref<const std::string&>(), out);
            return;
        case Tree::value_t::number_float:
            DumpFloat(tree.get<double>(), out);
            return;
        default:
            // Null, booleans and integers arrive here; their library text is already compact.
            out += tree.dump();
            return;
    }
}

}  // namespace

Result<Tree> Parse(std::string_view text) {
    Tree root;
    TreeBuilder builder(root);
    // The parser also demands the end of input after the top value, so empty text and trailing
    // characters such as "1 2" fail.
    if (!Tree::sax_parse(text.begin(), text.end(), &builder)) {
        return Failure{"malformed JSON: " + builder.error()};
    }
    return root;
}

std::string Dump(const Tree& tree) {
    std::string out;
    DumpTree(tree, out);
    return out;
}

}  // namespace engine::Json
