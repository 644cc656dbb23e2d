#include "ground/plural_forms.hpp"

#include <cctype>
#include <cstddef>
#include <vector>

namespace bublarium {

// One step of the expression: a number, n, or an operator over the nodes it names.
struct PluralRule::Node {
    std::string op;  // "num", "n", "?:", or a C operator
    unsigned long value = 0;
    std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;

// Deeper nesting than any language needs is refused, so a hostile header cannot exhaust the stack.
constexpr int deepest_nesting = 64;
// The largest number of forms that makes sense: Arabic has six.
constexpr unsigned long most_forms = 16;

// Reads C's conditional, logical, comparison and arithmetic operators over n and numbers, by precedence.
class ExpressionReader {
public:
    explicit ExpressionReader(const std::string& text) : text_(text) {}

    NodePtr whole() {
        NodePtr node = conditional(0);
        skip_spaces();
        return node && at_ == text_.size() ? node : nullptr;
    }

private:
    // The binary operators, one level a row, from the loosest.
    static const std::vector<std::vector<std::string>>& levels() {
        static const std::vector<std::vector<std::string>> rows = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        return rows;
    }

    void skip_spaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    bool take(const std::string& word) {
        skip_spaces();
        // The rows list "<=" before "<", so a longer operator is always tried first.
        if (text_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }

    static NodePtr made(std::string op, std::vector<NodePtr> args, unsigned long value = 0) {
        auto node = std::make_shared<PluralRule::Node>();
        node->op = std::move(op);
        node->value = value;
        node->args = std::move(args);
        return node;
    }

    NodePtr conditional(int depth) {
        if (depth > deepest_nesting) return nullptr;
        NodePtr test = binary(0, depth);
        if (!test || !take("?")) return test;
        NodePtr yes = conditional(depth + 1);
        if (!yes || !take(":")) return nullptr;
        NodePtr no = conditional(depth + 1);
        return no ? made("?:", {test, yes, no}) : nullptr;
    }

    NodePtr binary(std::size_t level, int depth) {
        if (level == levels().size()) return unary(depth);
        NodePtr left = binary(level + 1, depth);
        while (left) {
            std::string found;
            for (const std::string& op : levels()[level]) {
                if (take(op)) {
                    found = op;
                    break;
                }
            }
            if (found.empty()) break;
            NodePtr right = binary(level + 1, depth);
            left = right ? made(found, {left, right}) : nullptr;
        }
        return left;
    }

    NodePtr unary(int depth) {
        if (depth > deepest_nesting) return nullptr;
        if (take("!")) {
            NodePtr operand = unary(depth + 1);
            return operand ? made("!", {operand}) : nullptr;
        }
        if (take("(")) {
            NodePtr inner = conditional(depth + 1);
            return inner && take(")") ? inner : nullptr;
        }
        skip_spaces();
        if (at_ < text_.size() && text_[at_] == 'n') {
            ++at_;
            return made("n", {});
        }
        const std::size_t start = at_;
        unsigned long value = 0;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && at_ - start < 9) {
            value = value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
        }
        return at_ > start ? made("num", {}, value) : nullptr;
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

unsigned long evaluate(const PluralRule::Node& node, unsigned long n) {
    const std::string& op = node.op;
    if (op == "num") return node.value;
    if (op == "n") return n;
    const unsigned long a = evaluate(*node.args[0], n);
    if (op == "!") return !a;
    if (op == "?:") return a ? evaluate(*node.args[1], n) : evaluate(*node.args[2], n);
    // Both sides of && and || are plain values here: nothing has an effect to skip.
    const unsigned long b = evaluate(*node.args[1], n);
    if (op == "||") return a || b;
    if (op == "&&") return a && b;
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    // A division by zero gives form 0 rather than a crash.
    if (op == "/") return b ? a / b : 0;
    return b ? a % b : 0;
}

// The value after "name =" up to the next ';', or nothing; "plural" is not the end of "nplurals".
std::optional<std::string> field(const std::string& header, const std::string& name) {
    for (std::size_t at = header.find(name); at != std::string::npos; at = header.find(name, at + 1)) {
        if (at > 0 && std::isalnum(static_cast<unsigned char>(header[at - 1]))) continue;
        std::size_t equals = at + name.size();
        while (equals < header.size() && header[equals] == ' ') ++equals;
        if (equals == header.size() || header[equals] != '=') continue;
        const std::size_t end = header.find(';', equals);
        return header.substr(equals + 1, end == std::string::npos ? std::string::npos : end - equals - 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PluralRule> PluralRule::read(const std::string& header) {
    const std::size_t line = header.find("Plural-Forms:");
    if (line == std::string::npos) return std::nullopt;
    const std::string forms_line = header.substr(line, header.find('\n', line) - line);
    const std::optional<std::string> count = field(forms_line, "nplurals");
    const std::optional<std::string> expression = field(forms_line, "plural");
    if (!count || !expression) return std::nullopt;
    const NodePtr forms_node = ExpressionReader(*count).whole();
    if (!forms_node || forms_node->op != "num" || forms_node->value < 1 || forms_node->value > most_forms) {
        return std::nullopt;
    }
    NodePtr node = ExpressionReader(*expression).whole();
    if (!node) return std::nullopt;
    return PluralRule(forms_node->value, std::move(node));
}

PluralRule PluralRule::one_and_other() { return *read("Plural-Forms: nplurals=2; plural=n != 1;"); }

unsigned long PluralRule::form(unsigned long n) const {
    const unsigned long chosen = evaluate(*expression_, n);
    return chosen < forms_ ? chosen : 0;
}

}  // namespace bublarium
