#pragma once

// The group record of the NF-e reader: one occurrence of one NF-e group
// (ide, emit, one det/prod, one dup ...) held as texts keyed by column name,
// each column with a kind that decides how a value is converted when it is
// set and how it is written. The record builds its INSERT as literal text
// (LinhasSql, for the text output and the report of a refused row) and hands
// its row to a row sink, which stores exactly what that literal text would
// store.
//
// Every record class only declares its columns: the 54 classes of the note
// aggregate take them from one table of definitions (DefinicoesRegistrosXml).

#include "fb/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class QTextStream;
class SinkLinhasXml;

// Kinds of a column: how its value is held and written.
enum TipoCampoXml {
    TipoTextoXml = 0,    // text; apostrophes become blanks in the statement
    TipoDataXml = 4,     // an XML date (yyyy-mm-dd) held as dd/mm/yyyy, written 'mm/dd/yyyy'
    TipoDecimalXml = 6,  // a number held with a decimal comma
    TipoInteiroXml = 7,  // a number of which only digits and commas are written
};

struct DefCampoXml {
    const char* nome;
    int tipo;
};

// One record class: its name, its table (nullptr: none), who names the table
// (the class itself, the note aggregate, or nobody) and its columns in
// declared order.
struct DefRegistroXml {
    enum class Nomeia { Classe, Agregado, Ninguem };
    const char* classe;
    const char* tabela;
    Nomeia nomeia;
    std::vector<DefCampoXml> campos;
};

// The 54 record classes in the order of the note aggregate.
const std::vector<DefRegistroXml>& DefinicoesRegistrosXml();
// The definition of one class by its name; raises std::out_of_range for an
// unknown name.
const DefRegistroXml& DefinicaoRegistroXml(const char* classe);

// A row that could not be stored: its table, the lines of its statement and
// the message. The import driver ends the note with it.
class ErroGravacaoXml : public std::runtime_error {
public:
    ErroGravacaoXml(const QString& tabela, const QStringList& linhas, const QString& mensagem);
    QString Tabela;
    QStringList Linhas;
    QString Mensagem;
};

class TXmlBaseTxtbase2 {
public:
    // The table that GravaDadosSql writes into.
    QString NomeTabela;
    // Where GravaDados writes the statement text; neither opened nor closed
    // by the record.
    QTextStream* ArquivoTexto = nullptr;
};

class TXmlBaseTxt2 : public TXmlBaseTxtbase2 {
public:
    explicit TXmlBaseTxt2(const DefRegistroXml* definicao = nullptr);
    virtual ~TXmlBaseTxt2();
    TXmlBaseTxt2(const TXmlBaseTxt2&) = delete;
    TXmlBaseTxt2& operator=(const TXmlBaseTxt2&) = delete;

    void AtribuiNomeTabela(const QString& nome) { NomeTabela = nome; }
    // Declares the columns of the record's definition with their kinds, every
    // value empty; names the table when the class names its own.
    virtual void DefineCampos();
    // Every value empty, no unmatched line; columns and table stay.
    virtual void Limpa();

    // Sets a column by name (letter case ignored), converted by its kind:
    // decimals with a comma (".00" appended when there is no point), dates
    // from yyyy-mm-dd to dd/mm/yyyy, others without double quotes. A name
    // that matches no column adds one line to NaoPrevistos. Characters that
    // cp1252 cannot hold become '?' and are counted.
    void AdicionaDado(const QString& nome, const QString& valor);
    // The same for the text of an element as the parsed document holds it
    // (UTF-8): the column named by prefixo and nome together, the value cut
    // to its first largura characters (0: all). Gives what AdicionaDado
    // gives for the same name and text, building no text for the name and,
    // for plain ASCII, one for the value alone.
    void AdicionaDadoXml(const char* prefixo, const char* nome, const char* valor, qsizetype largura = 0);
    // The same without the conversion by kind (double quotes still removed).
    void AtribuiDado(const QString& nome, const QString& valor);
    void AnotaNaoPrevisto(const QString& a, const QString& b);
    // The value held; empty for a name that matches no column.
    QString PegaValor(const QString& nome) const;

    // Builds the INSERT as literal text into LinhasSql; idNota is the current
    // note's Id, set into a column named ID when the class has one.
    void MontaInsert(const QString& idNota = {});
    // The same text of the values held, the Id left as it is.
    void MontaLinhasSql();
    // The values that the row stores, column by column: null, a text (for
    // text and date columns: what the literal between apostrophes holds) or
    // an exact number. A date that cannot be read is null and named in
    // avisos.
    std::vector<fb::Value> ValoresGravados(QStringList& avisos) const;

    // Sets the note's Id (as MontaInsert) and hands the row's values to the
    // sink; the statement's text is built only when the row is refused: a
    // row the sink cannot store raises ErroGravacaoXml with the table, the
    // lines and the message. Nothing is committed here.
    virtual bool GravaDadosSql(SinkLinhasXml& sink);
    // Builds the statement and writes it to ArquivoTexto; false (and a
    // message) when there is none.
    virtual bool GravaDados();

    const DefRegistroXml* Definicao() const { return definicao_; }

    QStringList Campos;
    std::vector<int> TiposCampos;
    QStringList Valores;
    QStringList NaoPrevistos;
    QStringList LinhasSql;
    // Characters replaced by '?' since the last ZeraTrocados.
    int CaracteresTrocados = 0;
    // The columns whose texts lost characters to '?' since the row was last
    // handed to a sink or emptied (GravaDadosSql names them there), each
    // column once with what its last such text lost, each character once,
    // in the order met.
    struct TrocaColuna {
        int coluna;
        QString caracteres;
    };
    QList<TrocaColuna> Trocas;
    void ZeraTrocados() {
        CaracteresTrocados = 0;
        Trocas.clear();
    }

protected:
    void DeclaraCampo(const QString& nome, int tipo);

private:
    int Indice(const QString& nome) const;
    int IndiceProcurado(const QString& nome) const;
    int IndiceXml(const char* prefixo, const char* nome) const;
    int IndiceXmlProcurado(const char* prefixo, const char* nome) const;
    // AdicionaDadoXml for column i (-1: none) once the text is not the one
    // the column was given last.
    void PoeTextoXml(int i, const char* prefixo, const char* nome, const char* valor, qsizetype largura);
    // Sets column i from the value as AdicionaDado converts it.
    void PoeValor(int i, const QString& valor);
    // The value of column i in cp1252; what it lost is counted and noted
    // under the column.
    QString Cp1252(int i, const QString& valor);
    // The value of column i without double quotes, in cp1252.
    QString TextoLimpo(int i, const QString& valor);
    QString LiteralDaColuna(qsizetype i, bool& dataIlegivel) const;
    std::vector<fb::Value> ValoresDosLiterais(const QStringList& literais, const QList<qsizetype>& ilegiveis,
                                              QStringList& avisos) const;
    // The literals of the last MontaInsert, and the columns whose date could
    // not be read.
    QStringList literais_;
    QList<qsizetype> datasIlegiveis_;

    const DefRegistroXml* definicao_;
    // The columns by name upper-cased (the first column of a name), in an
    // open-addressed table whose size is a power of two: the names the
    // definitions declare are ASCII, and a name asked for is upper-cased
    // into a buffer and found without building a text. A slot holds the
    // name's hash and its column plus one (0: free); the names themselves
    // lie beside, by column.
    std::vector<std::string> chaves_;
    std::vector<uint64_t> indices_;
    int Procura(const char* maiusculo, size_t tamanho) const;
    // The column named ID (-1: none), which every row's note Id goes to.
    int indiceId_ = -1;
    // The last plain-ASCII text set on each column through AdicionaDadoXml
    // and the value it became: the same text again (a unit, a tax code, the
    // emitter of a batch) takes that value as it is, without building it
    // anew.
    struct Anterior {
        std::string texto;
        QString valor;
    };
    std::vector<Anterior> anteriores_;
    // The column that came after each column (at the column's place plus
    // one; the first place: after none) the last time a name was found
    // through IndiceXml, and that name as it was written: a group's elements
    // come in the same order note after note, so the next name is first
    // compared with that one alone (-1: nothing learnt). One place for every
    // column and the first, always.
    struct Previsao {
        int coluna = -1;
        std::string nome;
    };
    mutable std::vector<Previsao> seguinte_;
    mutable int ultimaXml_ = -1;
    // The columns of the last names asked for as texts, by the text itself:
    // the writers name their columns with the same literals row after row.
    // Each slot keeps its text alive, so the same characters at the same
    // place are the same name. Emptied whenever a column is declared.
    struct NomeVisto {
        QString nome;
        int coluna = -1;
    };
    // Two slots for each place of a text: the one asked for last first.
    static constexpr size_t kNomesVistos = 32;
    mutable NomeVisto vistos_[kNomesVistos];
    void EsqueceNomes();
    // The stored value each column's value last became in ValoresGravados
    // (without a warning), beside that value's text: the very same text,
    // kept alive here and so unchanged, stores the same value again.
    struct Gravado {
        QString fonte;
        bool numero = false;
        fb::Decimal decimal;
        QString texto;
    };
    mutable std::vector<Gravado> gravados_;
    // Whether a value was set since the last Limpa.
    bool preenchido_ = false;
};

// The number a value of a numeric column stores: its digits, its decimal
// comma, a minus sign in front of the first digit; no digit at all is 0. A
// fraction too long for 18 digits is rounded (half away from zero) and
// arredondado says so; false when the whole part alone is longer.
bool NumeroDoValorXml(const QString& valor, fb::Decimal& d, bool& arredondado);
// The same for a value that is digits alone, with one decimal comma at
// most, in no more than 18 characters (never rounded), read in one pass;
// false for any other text.
bool NumeroCurtoXml(const QString& valor, fb::Decimal& d);

// The literal of a value of the given kind in the statement text.
QString LiteralCampoXml(int tipo, const QString& valor);
