#pragma once

// The bare walk the NF-e reader benchmarks measure themselves against: every
// node of a parsed tree, its name, the text of its text nodes and its
// attributes' values touched once.
#include <pugixml.hpp>

#include <string>

namespace {

struct Passeio : pugi::xml_tree_walker {
    size_t soma = 0;
    bool for_each(pugi::xml_node& n) override {
        soma += std::char_traits<char>::length(n.name()) + std::char_traits<char>::length(n.value());
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            soma += std::char_traits<char>::length(a.value());
        return true;
    }
};

}  // namespace
