#pragma once

// The common machinery of the value records (classes TInf...): one row of a
// table, or the parameters of one query or printout, carried by value between
// windows, data modules and reports.
//
// A record derives from records::Registro<T, operations> and lists its
// columns once, in declaration order, in a static table T::Colunas(). The
// table drives loading from a query row and the text dump. Each member's
// initializer is its cleared value, so Limpa is "become a new record"; copying
// is the member-by-member copy of the class (the loaded flag first, then every
// field in declaration order, embedded records through their own assignment).
// Records whose operations differ write those operations themselves (a class
// whose constructor runs Limpa must also write its own Limpa).

#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace records {

// How one column is read and written.
enum Opcao : unsigned {
    Padrao = 0,
    // Integer column held as its decimal text ("older form" code fields).
    InteiroEmTexto = 1u << 0,
    // Member kept by the record but not read by the loader.
    NaoCarrega = 1u << 1,
    // Member left out of the text dump.
    NaoDescreve = 1u << 2,
};

// One field of a record: its column name (also its dump label), the member
// and how it is read. A whole-number member is read as an integer (a 64-bit
// member as a 64-bit integer, for the columns that hold state registrations
// of up to 14 digits), a real as a floating value, a text through the column's text form (dates
// dd/mm/yyyy, times hh:mm:ss, NULL as the empty text).
template <class T>
struct Campo {
    using Membro = std::variant<int T::*, double T::*, QString T::*, qint64 T::*>;
    const char* coluna;
    Membro membro;
    unsigned opcoes = Padrao;
    // Dump label in place of "COLUNA: " (UTF-8), when the record has its own.
    const char* rotulo = nullptr;
};

template <class T>
using Colunas = std::vector<Campo<T>>;

// Operations a record offers beyond construction, copy and Limpa.
enum Operacao : unsigned {
    OpOk = 1u << 0,         // Ok() and operator!
    OpCarrega = 1u << 1,    // CarregaDados(const fb::Query&) and (const fb::Query*)
    OpDescreve = 1u << 2,   // Descreve, TextoDados, MostraDados
};
inline constexpr unsigned Comum = OpOk | OpCarrega;
inline constexpr unsigned ComDump = OpOk | OpCarrega | OpDescreve;

// --- small text routines the records share ---------------------------------

// A whole number in decimal, "-" in front of negatives.
QString Str(qint64 n);
// A real cut to its whole part toward zero and written as a whole number:
// 12.99 -> "12", -3.7 -> "-3", -0.5 -> "0".
QString TextoParteInteira(double v);
// Every line followed by CR LF, the last one too.
QString TextoDasLinhas(const QStringList& linhas);
// The platform's plain message box (application name as caption, one OK).
void MostraTexto(const QString& texto);

// Loads every listed column of the current row into the record.
template <class T>
void CarregaColunas(T& r, const fb::Query& q, const Colunas<T>& colunas) {
    for (const Campo<T>& c : colunas) {
        if (c.opcoes & NaoCarrega) continue;
        const fb::Field f = q.FieldByName(QString::fromLatin1(c.coluna));
        if (auto pi = std::get_if<int T::*>(&c.membro)) {
            r.*(*pi) = f.AsInteger();
        } else if (auto pl = std::get_if<qint64 T::*>(&c.membro)) {
            r.*(*pl) = f.AsInt64();
        } else if (auto pd = std::get_if<double T::*>(&c.membro)) {
            r.*(*pd) = f.AsFloat();
        } else {
            QString T::*ps = std::get<QString T::*>(c.membro);
            r.*ps = (c.opcoes & InteiroEmTexto) ? Str(f.AsInteger()) : f.AsString();
        }
    }
}

// Copies every listed member from one record to another.
template <class T>
void CopiaColunas(T& destino, const T& origem, const Colunas<T>& colunas) {
    for (const Campo<T>& c : colunas)
        std::visit([&](auto membro) { destino.*membro = origem.*membro; }, c.membro);
}

// The value text of one field in the dump.
template <class T>
QString TextoCampo(const T& r, const Campo<T>& c) {
    if (auto pi = std::get_if<int T::*>(&c.membro)) return Str(r.*(*pi));
    if (auto pl = std::get_if<qint64 T::*>(&c.membro)) return Str(r.*(*pl));
    if (auto pd = std::get_if<double T::*>(&c.membro)) return TextoParteInteira(r.*(*pd));
    return r.*std::get<QString T::*>(c.membro);
}

// Appends "COLUNA: value" for every listed field.
template <class T>
void DescreveColunas(const T& r, QStringList& linhas, const Colunas<T>& colunas) {
    for (const Campo<T>& c : colunas) {
        if (c.opcoes & NaoDescreve) continue;
        const QString rotulo = c.rotulo ? QString::fromUtf8(c.rotulo) : QString::fromLatin1(c.coluna) + QStringLiteral(": ");
        linhas << rotulo + TextoCampo(r, c);
    }
}

// Base of the records of the common form. T lists its fields in
// `static const records::Colunas<T>& Colunas();` and gives each member its
// cleared value as initializer, so that a default-built T is a cleared one.
template <class T, unsigned Ops = Comum>
class Registro {
public:
    // The loaded flag; false after construction and Limpa, true after a load.
    bool ok = false;

    bool Ok() const
        requires((Ops & OpOk) != 0)
    {
        return ok;
    }
    bool operator!() const
        requires((Ops & OpOk) != 0)
    {
        return !ok;
    }

    // Copies the flag and then every member, in declaration order.
    T& Copia(const T& outro) {
        if (&outro != &self()) self() = outro;
        return self();
    }

    // Flag false, numbers 0, texts empty (or the cleared value the record
    // gives), embedded records cleared.
    void Limpa() { self() = T(); }

    // Loads the listed columns of the row the query stands on. The query is
    // neither opened, moved nor closed. A missing column raises fb::Error.
    bool CarregaDados(const fb::Query& q)
        requires((Ops & OpCarrega) != 0)
    {
        return carregaColunas(q);
    }
    bool CarregaDados(const fb::Query* q)
        requires((Ops & OpCarrega) != 0)
    {
        return carregaColunas(*q);
    }

    // Clears the list; when loaded, one line "COLUNA: value" per field.
    // True when the list holds a line.
    bool Descreve(QStringList& linhas) const
        requires((Ops & OpDescreve) != 0)
    {
        linhas.clear();
        if (ok) DescreveColunas(self(), linhas, T::Colunas());
        return !linhas.isEmpty();
    }
    bool Descreve(QStringList* linhas) const
        requires((Ops & OpDescreve) != 0)
    {
        return Descreve(*linhas);
    }
    QString TextoDados() const
        requires((Ops & OpDescreve) != 0)
    {
        QStringList l;
        self().Descreve(l);
        return TextoDasLinhas(l);
    }
    void MostraDados() const
        requires((Ops & OpDescreve) != 0)
    {
        MostraTexto(self().TextoDados());
    }

protected:
    // The common loader: flag true, then every listed column; returns the flag.
    bool carregaColunas(const fb::Query& q) {
        ok = true;
        CarregaColunas(self(), q, T::Colunas());
        return ok;
    }

private:
    T& self() { return static_cast<T&>(*this); }
    const T& self() const { return static_cast<const T&>(*this); }
};

}  // namespace records
