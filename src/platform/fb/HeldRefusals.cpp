/*
 * Keeps two tables for the whole process behind one mutex, both keyed by a dataset's address: the
 * caption of the column being written, and the refusals that controls hold. SetCurrentText sets
 * the caption for the length of a write, so that ShownName can answer with it meanwhile. Because
 * the key is only an address, ForgetRefusals has to run before another dataset can take the same
 * one, or that dataset would inherit the entries.
 */
#include "fb/HeldRefusals.h"

#include "fb/DataSet.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace fb {

namespace {

struct Estado {
    std::mutex trava;
    // The caption of the column being written, by dataset.
    std::map<const void*, std::pair<int, QString>> legendas;
    // The refusals held, by dataset, in the order they came.
    std::map<const void*, std::vector<std::pair<const QObject*, QString>>> recusas;
};

Estado& estado() {
    static Estado e;
    return e;
}

}  // namespace

void SetCurrentText(DataSet& rows, int column, const QString& text, const QString& caption) {
    Estado& e = estado();
    std::pair<int, QString> antes{-1, QString()};
    {
        // The lock ends with this block, before the write: std::mutex is not recursive, so a
        // ShownName call made on this thread during the write would otherwise block on it.
        const std::lock_guard<std::mutex> g(e.trava);
        auto& l = e.legendas[&rows];
        antes = std::exchange(l, std::pair<int, QString>(column, caption));
    }
    auto volta = [&] {
        const std::lock_guard<std::mutex> g(e.trava);
        if (antes.first < 0) e.legendas.erase(&rows);
        else e.legendas[&rows] = antes;
    };
    try {
        rows.SetCurrentText(column, text);
    } catch (...) {
        volta();
        throw;
    }
    volta();
}

QString ShownName(const DataSet& rows, int column, const QString& name) {
    Estado& e = estado();
    const std::lock_guard<std::mutex> g(e.trava);
    const auto i = e.legendas.find(&rows);
    if (i == e.legendas.end() || i->second.first != column || i->second.second.isEmpty()) return name;
    return i->second.second;
}

void HoldRefusal(const DataSet* rows, const QObject* control, const QString& why) {
    Estado& e = estado();
    const std::lock_guard<std::mutex> g(e.trava);
    auto& lista = e.recusas[rows];
    // A control has one entry at most. A new reason replaces the old one in place, so the control
    // keeps its turn in the order that HeldRefusal reads.
    for (auto& h : lista)
        if (h.first == control) {
            h.second = why;
            return;
        }
    lista.emplace_back(control, why);
}

void ReleaseRefusal(const void* rows, const QObject* control) {
    Estado& e = estado();
    const std::lock_guard<std::mutex> g(e.trava);
    const auto i = e.recusas.find(rows);
    if (i == e.recusas.end()) return;
    auto& lista = i->second;
    for (auto h = lista.begin(); h != lista.end(); ++h)
        if (h->first == control) {
            lista.erase(h);
            // Erasing invalidates the iterator, so the loop must stop here.
            break;
        }
    if (lista.empty()) e.recusas.erase(i);
}

void ForgetRefusals(const void* rows) {
    Estado& e = estado();
    const std::lock_guard<std::mutex> g(e.trava);
    e.recusas.erase(rows);
    e.legendas.erase(rows);
}

QString HeldRefusal(const DataSet& rows) {
    Estado& e = estado();
    const std::lock_guard<std::mutex> g(e.trava);
    const auto i = e.recusas.find(&rows);
    // The oldest refusal still held answers; an empty string means none.
    return i == e.recusas.end() || i->second.empty() ? QString() : i->second.front().second;
}

}  // namespace fb
