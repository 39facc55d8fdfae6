#pragma once

// The walks the NF-e reader benchmarks measure themselves against. The bare
// walk: every node of a parsed tree, its name, the text of its text nodes
// and its attributes' values touched once. The converting walk: the least a
// reader into the model must do, every element's text and every attribute's
// value turned into the model's text type and kept with the note.
#include <pugixml.hpp>

#include <QString>

#include <string>
#include <vector>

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

// The texts of one tree, as a reader keeps them in the note it builds.
struct PasseioConvertido : pugi::xml_tree_walker {
    std::vector<QString> textos;
    bool for_each(pugi::xml_node& n) override {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) textos.push_back(QString::fromUtf8(n.value()));
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            textos.push_back(QString::fromUtf8(a.value()));
        return true;
    }
};

// The converting walk of one note: its texts.
inline std::vector<QString> TextosDaNota(pugi::xml_node raiz) {
    PasseioConvertido p;
    for (pugi::xml_attribute a = raiz.first_attribute(); a; a = a.next_attribute())
        p.textos.push_back(QString::fromUtf8(a.value()));
    raiz.traverse(p);
    return std::move(p.textos);
}

// The converting walk of one note whose model goes with it, as a reader's
// note read and handed on: gives how many texts.
inline size_t ConverteNota(pugi::xml_node raiz) { return TextosDaNota(raiz).size(); }

}  // namespace
