#pragma once

// A file of a table's fill (a seed file of the program folder or of its
// PreencheTabelas folder) as every opening reads it: through the one
// reading of text files, in code page 1252, its lines that are not blank
// each with its number in the file. What the fill would store is checked
// here before a row is written: a line holding a NUL byte refuses the file,
// a text longer than its column (by the catalogue of the database that
// takes it) refuses its line, and a number or a date that ends a last line
// without its end is taken only when it is whole in its form (a file cut
// inside it would still read as one). Every refusal names the file, the
// line and, for a field, its column.
//
// PassoPreenche runs the fill of one table (or of a tree of tables) from
// such a file: a refusal is handed to the opening's error report, with the
// table left without rows so that an opening with a mended file fills it,
// and the opening goes on.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"

#include <exception>
#include <functional>

namespace fb {
class Database;
}

// The columns of one table as the fill checks its values against them.
class ColunasPreenche {
public:
    ColunasPreenche() = default;
    // Read from the catalogue of db.
    ColunasPreenche(fb::Database& db, const QString& tabela);

    // Most characters of a text column (CHAR, VARCHAR); -1 when the column
    // is no text or unknown.
    int Largura(const QString& coluna) const { return larguras_.value(coluna.toUpper(), -1); }
    // Decimal places of a column of numbers (0 for whole numbers and for
    // floating ones, which have no fixed places); -1 when the column is no
    // number or unknown.
    int Escala(const QString& coluna) const { return escalas_.value(coluna.toUpper(), -1); }
    bool EhData(const QString& coluna) const { return datas_.contains(coluna.toUpper()); }
    // Whether a column of numbers is a floating one (written in no fixed
    // number of decimal places).
    bool EhFlutuante(const QString& coluna) const { return flutuantes_.contains(coluna.toUpper()); }

    // The refusal of a text that its column cannot hold ("NOME com 201
    // caracteres, a coluna guarda até 200: ..."); empty when it fits or the
    // column is no text.
    QString TextoNaoCabe(const QString& coluna, const QString& texto) const;

private:
    QHash<QString, int> larguras_;
    QHash<QString, int> escalas_;
    QHash<QString, bool> datas_;
    QHash<QString, bool> flutuantes_;
};

// The forms that tell a number or a date whole are those of the record
// reading of every delimited file.
using text::DataInteiraNaForma;
using text::NumeroInteiroNaForma;

class ArquivoPreenche {
public:
    // A missing file has no lines (Existe() false). A file that cannot be
    // read, or holds a NUL byte, raises Rotinasgerais::Erro naming it (and
    // the line and place of the NUL). rotulo is how the messages call the
    // file before its path ("arquivo", "arquivo de municípios").
    explicit ArquivoPreenche(const QString& caminho, const QString& rotulo = QStringLiteral("arquivo"));
    // A file of fields read through the record reading by its layout, each
    // line cut once and each value checked by its field: a missing file
    // has no records; one that cannot be read raises as above; any refused
    // line raises Rotinasgerais::Erro naming the file and every refused
    // line with its field ("arquivo F, linha N: campo K (NOME): ..."), so
    // that nothing of a file cut or read badly is stored.
    ArquivoPreenche(const QString& caminho, const text::LeiauteRegistros& leiaute,
                    const QString& rotulo = QStringLiteral("arquivo"));
    // The same of a format of several kinds of record, each told by the
    // word of its first field.
    ArquivoPreenche(const QString& caminho, const QList<text::LeiauteRegistros>& tipos,
                    const QString& rotulo = QStringLiteral("arquivo"));
    // The records of a file read by its layout, in file order.
    const QList<text::Registro>& Registros() const { return registros_; }

    bool Existe() const { return existe_; }
    const QString& Caminho() const { return caminho_; }
    // The lines that are not blank, in file order.
    const QStringList& Linhas() const { return linhas_; }
    int Numero(qsizetype i) const { return numeros_.at(i); }
    // Blank lines (only CRs among them) left out.
    int Brancas() const { return brancas_; }
    // The number of the first of them, 0 when there is none (of a file
    // read by its layout: a record a line, no heading).
    int PrimeiraBranca() const;
    // Whether the line at index i is a last line without its end.
    bool SemFim(qsizetype i) const { return numeros_.at(i) == leitura_.UltimaSemFim(); }

    // Raises the refusal of the line at index i: "arquivo F, linha N:
    // motivo", and that the file may be cut when it is a last line without
    // its end.
    [[noreturn]] void Recusa(qsizetype i, const QString& motivo) const;
    // Refuses the line at index i when the text does not fit its column.
    void ConfereTexto(qsizetype i, const ColunasPreenche& colunas, const QString& coluna, const QString& texto) const;
    // Refuses the line at index i when the field, the last of a line without
    // its end, is a number or a date that is not whole in its column's form.
    void ConfereFimDaLinha(qsizetype i, const ColunasPreenche& colunas, const QString& coluna,
                           const QString& campo) const;

    // What the fill says of the reading once the lines are stored (a last
    // line without its end, kept since it passed every check), the file
    // named; empty when the reading found nothing to say.
    QString Aviso() const;

private:
    QString caminho_;
    QString rotulo_;
    bool porLeiaute_ = false;
    bool existe_ = false;
    text::RelatorioLeitura leitura_;
    QStringList linhas_;
    QList<int> numeros_;
    int brancas_ = 0;
    QList<text::Registro> registros_;
    // What the record reading said of a file read by its layout.
    QStringList avisos_;
    template <class Leiaute>
    void leRegistros(const Leiaute& leiaute);
};

// The layouts of the fill files both openings read, each text measured
// against its column of the table that takes it (colunas).
// TabParecerTipo.txt: "DESCRICAO||DEFERE", the separator on every line, the
// flag its first character (the rest ignored) or empty.
text::LeiauteRegistros LeiauteTiposParecer(const ColunasPreenche& colunas);
// TabServidor.txt: "NOME||CARGO", the post and its separator may be left
// out.
text::LeiauteRegistros LeiauteServidores(const ColunasPreenche& colunas);

// The message of an exception as the fill reports it.
QString MensagemPreenche(const std::exception& e);

// Runs the fill of one table from its file. corpo returns what the fill
// says of a file it took (ArquivoPreenche::Aviso, or that it had nothing
// to store), handed to avisa when not empty. A refusal (of the file, of a
// line, or of the rows by the database; corpo writes them in a unit of
// work of its own that a refusal leaves uncommitted) is handed to recusa
// as inicio + the refusal + a line break + fim (the line saying that the
// tables stay unfilled until the file is mended).
void PassoPreenche(const QString& inicio, const QString& fim, const std::function<QString()>& corpo,
                   const std::function<void(const QString&)>& recusa, const std::function<void(const QString&)>& avisa);
