// The NCM file layouts of the application as tables of records.

#include "db/application/NcmArquivos.h"

#include "records/Geralbrevanton.h"

using namespace Geralbrevanton;

namespace NcmArquivos {

namespace {

constexpr int kDescricao = 8000;
constexpr int kCodNcm = 16;
constexpr int kAbreviado = 50;

// Integer columns are all required, take no trimming and carry no width.
Coluna Inteiro(const char* nome) { return {nome, Tipo::Inteiro, true, false, 0}; }
Coluna Texto(const char* nome, bool exigido, bool apara, int largura) {
    return {nome, Tipo::Texto, exigido, apara, largura};
}

// A record of one of the six lower levels: key, parent key, code, text.
Registro Nivel(const char* codigo, const QString& tabela, const char* pai, bool apara, bool comNcm = true) {
    // The record keeps the address of the table name, not a copy. Pass a name that lives as long
    // as the layout, never a temporary, or the pointer dangles.
    Registro r{codigo, &tabela, {Inteiro("CODIGO"), Inteiro(pai)}};
    // The columns follow the order of the fields in the file, so COD_NCM has to go in before
    // DESCRICAO.
    if (comNcm) r.colunas.push_back(Texto("COD_NCM", false, apara, kCodNcm));
    r.colunas.push_back(Texto("DESCRICAO", true, apara, kDescricao));
    return r;
}

// The code is a parameter because the layouts number the section differently: "00001", "0001", or
// empty where lines carry no code.
Registro Secao(const char* codigo) {
    return {codigo,
            &AA0120NCM_SECOES,
            {Inteiro("CODIGO"), Texto("ABREVIADO", true, false, kAbreviado), Texto("DESCRICAO", true, false, kDescricao),
             Inteiro("CAPITULO_INI"), Inteiro("CAPITULO_FIM")}};
}

}  // namespace

// Sub-positions are split here into two tables, and the items hang from the second through
// COD_SUBPOSIC_6. Texts are trimmed at the six lower levels but not in the sections.
const Leiaute& TabelasTexto() {
    static const Leiaute l = [] {
        Leiaute r;
        r.registros = {Secao("00001"),
                       Nivel("00002", AA0121NCM_CAPITULOS, "COD_SECAO", true),
                       Nivel("00003", AA0122NCM_POSICOES, "COD_CAPITULO", true),
                       Nivel("00004", AA0123NCM_SUBPOSIC_5, "COD_POSICAO", true),
                       Nivel("00005", AA0123NCM_SUBPOSIC_6, "COD_SUBPOSIC_5", true),
                       Nivel("00006", AA0124NCM_ITENS, "COD_SUBPOSIC_6", true),
                       Nivel("00007", AA0125NCM_SUBITENS, "COD_ITEM", true)};
        return r;
    }();
    return l;
}

// The codes are of mixed length, four digits down to the items and five for the sub-items. A
// "0003" record has three columns (CODIGO, COD_CAPITULO, DESCRICAO), while "00006" has four,
// because only that call leaves comNcm at its default.
const Leiaute& CsvAntigo() {
    static const Leiaute l = [] {
        Leiaute r;
        r.registros = {Secao("0001"),
                       Nivel("0002", AA0121NCM_CAPITULOS, "COD_SECAO", false, false),
                       Nivel("0003", AA0122NCM_POSICOES, "COD_CAPITULO", false, false),
                       Nivel("0004", AA0123NCM_SUBPOSICOES, "COD_POSICAO", false, false),
                       Nivel("0005", AA0124NCM_ITENS, "COD_SUBPOSIC_6", false, false),
                       Nivel("00006", AA0125NCM_SUBITENS, "COD_ITEM", false)};
        return r;
    }();
    return l;
}

// The numbering jumps from "00004" to "00006" because there is no second sub-position table in
// this layout. Trimming is set for the line as a whole, not for the single texts.
const Leiaute& CsvCompleto() {
    static const Leiaute l = [] {
        Leiaute r;
        r.registros = {Secao("00001"),
                       Nivel("00002", AA0121NCM_CAPITULOS, "COD_SECAO", false),
                       Nivel("00003", AA0122NCM_POSICOES, "COD_CAPITULO", false),
                       Nivel("00004", AA0123NCM_SUBPOSICOES, "COD_POSICAO", false),
                       Nivel("00006", AA0124NCM_ITENS, "COD_SUBPOSIC_6", false),
                       Nivel("00007", AA0125NCM_SUBITENS, "COD_ITEM", false)};
        r.aparaLinha = true;
        r.caracteresCodigo = 5;
        return r;
    }();
    return l;
}

// With a single kind of record no code is needed to tell lines apart, so semCodigo is set and the
// record's code is empty.
const Leiaute& ListaSecoes() {
    static const Leiaute l = [] {
        Leiaute r;
        r.registros = {Secao("")};
        r.separador = QLatin1Char(';');
        r.cabecalho = true;
        r.aspas = true;
        r.semCodigo = true;
        return r;
    }();
    return l;
}

const Leiaute& TabelaUnica() {
    static const Leiaute l = [] {
        Leiaute r;
        r.registros = {
            {"", &AA0129NCM_CADNCM, {Texto("CODIGO", true, true, 10), Texto("DESCRICAO", true, false, kDescricao)}}};
        // A description holding "|" or a quote is written between quotes.
        r.aspas = true;
        // As in ListaSecoes the lines carry no code, but the header is optional here: it is
        // recognised by its exact text, so a file that starts straight with data keeps its first
        // row.
        r.semCodigo = true;
        r.cabecalhoSeIgual = QStringLiteral("CODIGO|DESCRICAO");
        return r;
    }();
    return l;
}

// The layouts in the list of imports of delimited files.
const bool kImportacoes = RegistraImportacoes(QStringLiteral("NCM: tabelas em texto"), TabelasTexto()) &&
                          RegistraImportacoes(QStringLiteral("NCM: CSV antigo"), CsvAntigo()) &&
                          RegistraImportacoes(QStringLiteral("NCM: export/importa completo"), CsvCompleto()) &&
                          RegistraImportacoes(QStringLiteral("NCM: lista de seções"), ListaSecoes(),
                                              "CODIGO;ABREVIADO;DESCRICAO;CAPITULO_INI;CAPITULO_FIM\r\n") &&
                          RegistraImportacoes(QStringLiteral("NCM: tabela unificada"), TabelaUnica(),
                                              "CODIGO|DESCRICAO\r\n");

// The order runs from the sections down to the sub-items, each table after the one its parent key
// points to.
const QStringList& TabelasArvore() {
    static const QStringList t{AA0120NCM_SECOES,     AA0121NCM_CAPITULOS, AA0122NCM_POSICOES, AA0123NCM_SUBPOSIC_5,
                               AA0123NCM_SUBPOSIC_6, AA0124NCM_ITENS,     AA0125NCM_SUBITENS};
    return t;
}

// One list serves both CSV layouts, since CsvAntigo and CsvCompleto fill the same six tables.
const QStringList& TabelasCsv() {
    static const QStringList t{AA0120NCM_SECOES,      AA0121NCM_CAPITULOS, AA0122NCM_POSICOES,
                               AA0123NCM_SUBPOSICOES, AA0124NCM_ITENS,     AA0125NCM_SUBITENS};
    return t;
}

// Starts from the seven tree tables, to which the CSV list adds AA0123NCM_SUBPOSICOES and the
// layouts add AA0129NCM_CADNCM, nine in all. A new layout must also be entered in the loop below,
// or its tables are missed.
QStringList TabelasNcm() {
    QStringList r = TabelasArvore();
    for (const QString& t : TabelasCsv())
        if (!r.contains(t)) r << t;
    for (const Leiaute* l : {&TabelasTexto(), &CsvAntigo(), &CsvCompleto(), &ListaSecoes(), &TabelaUnica()})
        for (const Registro& reg : l->registros)
            if (reg.tabela && !r.contains(*reg.tabela)) r << *reg.tabela;
    return r;
}

}  // namespace NcmArquivos
