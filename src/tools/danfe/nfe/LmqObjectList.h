#pragma once

// The owning ordered list that every repeated group of the NF-e object model
// is built on. Rules it keeps:
// - the list owns its items: `Clear`, replacing an item and the list's end
//   free them;
// - a position outside 0 to Count - 1 raises std::out_of_range, on reading
//   and on writing alike;
// - copying (constructor, assignment or `Assign`) makes new items through
//   the item class's own copy, so a copy shares nothing with its source.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lumarquete {

template <typename T>
class TLmqObjectList {
public:
    TLmqObjectList() = default;
    TLmqObjectList(const TLmqObjectList& s) { CopiaItens(s); }
    TLmqObjectList(TLmqObjectList&&) noexcept = default;
    TLmqObjectList& operator=(const TLmqObjectList& s) {
        Assign(s);
        return *this;
    }
    TLmqObjectList& operator=(TLmqObjectList&&) noexcept = default;
    ~TLmqObjectList() = default;

    int Count() const { return static_cast<int>(itens_.size()); }
    // Frees every item.
    void Clear() { itens_.clear(); }

    // A new item with its class's defaults, appended; the list owns it.
    T& New() {
        itens_.push_back(std::make_unique<T>());
        return *itens_.back();
    }
    T& Add() { return New(); }

    T& Items(int indice) { return *itens_[Posicao(indice)]; }
    const T& Items(int indice) const { return *itens_[Posicao(indice)]; }
    // Puts `item` at the position; the list owns it from now on and frees the
    // item it replaces.
    void SetItems(int indice, std::unique_ptr<T> item) {
        const std::size_t i = Posicao(indice);
        if (!item) throw std::invalid_argument("TLmqObjectList::SetItems: item nulo");
        if (item.get() == itens_[i].get()) {
            (void)item.release();
            return;
        }
        itens_[i] = std::move(item);
    }

    // Empties the list, then appends a copy of every item of `s`, in order.
    void Assign(const TLmqObjectList& s) {
        if (&s == this) return;
        Clear();
        CopiaItens(s);
    }

private:
    std::size_t Posicao(int indice) const {
        if (indice < 0 || indice >= Count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
        return static_cast<std::size_t>(indice);
    }
    void CopiaItens(const TLmqObjectList& s) {
        itens_.reserve(s.itens_.size());
        for (const auto& p : s.itens_) New() = *p;
    }

    std::vector<std::unique_ptr<T>> itens_;
};

}  // namespace lumarquete
