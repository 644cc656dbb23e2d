// A catalogue's Plural-Forms header ("nplurals=3; plural=(n==1 ? 0 : ...);") read into a rule that gives
// the form of a count: the C expression of n that gettext's catalogues carry.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace bublarium {

class PluralRule {
public:
    // The rule of the header; nothing when it does not read. Catalogues come from translators, so every
    // part is checked rather than trusted.
    static std::optional<PluralRule> read(const std::string& header);
    // The rule of a catalogue without the header: gettext's, one form for 1 and another for the rest.
    static PluralRule one_and_other();

    // The form of `n`, from 0 to forms() - 1.
    unsigned long form(unsigned long n) const;
    unsigned long forms() const { return forms_; }

    struct Node;

private:
    PluralRule(unsigned long forms, std::shared_ptr<const Node> expression)
        : forms_(forms), expression_(std::move(expression)) {}
    unsigned long forms_;
    std::shared_ptr<const Node> expression_;
};

}  // namespace bublarium
