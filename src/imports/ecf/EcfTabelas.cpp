/*
 * Describes the ECF import database as data: the tables with their columns and keys, two domains
 * and the indexes. The table list is built on two helpers, one that marks CODIGO as the key and
 * one that wraps a record's own columns in the fields common to most records. The lists are
 * function-local statics handed out by const reference, so callers share one copy; the list of
 * table names and the text of a CREATE INDEX are derived from a row on request. Nothing here
 * touches a database. Column names form a contract with the statements of ConsultasEcf.cpp, which
 * spell them out, so a rename has to be made in both places.
 */
#include "imports/ecf/EcfTabelas.h"

#include <initializer_list>

namespace ecfschema {

namespace {

using schema::C;
using schema::ColumnDef;
using schema::NN;
using schema::TableDef;

// A keyed table: CODIGO first and primary key, with GEN_ and PROC_GEN_.
TableDef Chaveada(const char* nome, std::vector<ColumnDef> colunas) { return TableDef{nome, std::move(colunas), {"CODIGO"}, true}; }

// A record table: CODIGO, CODIGOIMP, the link to a parent when `ligacao`
// names one, the four opening fields of the record as VARCHAR(50), the
// record's own columns and CONTROLE.
TableDef Registro(const char* nome, const char* ligacao, std::initializer_list<ColumnDef> proprias) {
    // The order of the pushes is the column order of the table. A113_REGE13, for example, comes
    // out as CODIGO, CODIGOIMP, CODREDZ, TIPO, NUMFAB, MFADICIONAL, MODELO, its own NUMUSUARIO,
    // CRZ, TOTPARCIAL and VLRACUMULADO, then CONTROLE: twelve columns from four listed in the
    // call.
    std::vector<ColumnDef> c{NN("CODIGO", "INTEGER"), NN("CODIGOIMP", "INTEGER")};
    // The test is on the pointer, not on the text: a table without a parent must pass nullptr, as
    // an empty string would add a column with no name. The name given here is also the one the
    // index of the link and the WHERE of the detail queries use.
    if (ligacao) c.push_back(NN(ligacao, "INTEGER"));
    // A101, A102 and A114 are spelled out in full instead of coming through here because their
    // opening fields differ: they say TIPOREG and MFADIC where this says TIPO and MFADICIONAL, and
    // hold them in 20 characters. A query moved from one kind of table to the other has to change
    // those names.
    c.push_back(C("TIPO", "VARCHAR(50)"));
    c.push_back(C("NUMFAB", "VARCHAR(50)"));
    c.push_back(C("MFADICIONAL", "VARCHAR(50)"));
    c.push_back(C("MODELO", "VARCHAR(50)"));
    // The elements of an initializer_list are const, so they are copied. The list itself lives
    // only until the call ends, while the vector keeps its own columns.
    c.insert(c.end(), proprias);
    c.push_back(C("CONTROLE", "INTEGER"));
    // Chaveada names CODIGO as the key without looking for it among the columns; the first push
    // above is what makes that hold. The move hands the vector over without copying the columns
    // again.
    return Chaveada(nome, std::move(c));
}

// These shorthands are constexpr, so they have their values before any dynamic initialization, and
// Tabelas() can be called even while another file's globals are being built. Changing one changes
// every column that names it, but not the four VARCHAR(50) fields written out in Registro.
constexpr const char* V50 = "VARCHAR(50)";
// Used for amounts and for counters alike. The amounts that the queries divide by 100 are held in
// hundredths: a VENDABRUDIA of 123456.00 is shown as 1234.56. Widening or rescaling the type
// therefore does not remove the need for that division.
constexpr const char* D152 = "DECIMAL(15,2)";
// In A101 and A102 dates and hours are kept in this type too, so comparing them there compares
// text. A112 and A114 have true DATE columns, which the EXTRACT and the period filters of the
// queries depend on.
constexpr const char* V20 = "VARCHAR(20)";

}  // namespace

// Three links tie the rows together, as the joins of the queries show: CODIGOIMP holds the CODIGO
// of A100_CADIMPORTA, CODREDZ that of A112_REGE12 and CODCUPOM that of A114_REGE14. They are plain
// INTEGER columns here, with no foreign key in the rows, so whoever writes or deletes records has
// to keep parent and child in step.
const std::vector<TableDef>& Tabelas() {
    // Built on the first call, once even if several threads arrive together, and kept until the
    // program ends, so a caller may hold the reference. Each parent stands before its details:
    // A112 before A113, A117 and A118, and A114 before A115 and A121. Keep that when adding a
    // table, since NomesTabelas() passes the same order on.
    static const std::vector<TableDef> t = {
        Chaveada("A100_CADIMPORTA",
                 {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(100)"), C("NOME", "VARCHAR(200)"),
                  C("CNPJ", "VARCHAR(20)"), C("INSCESTAD", "VARCHAR(20)"), C("DATA_IMPORTA", "DATE"),
                  C("HORA_IMPORTA", "TIME"), C("ARQUIVO", "VARCHAR(1000)"), C("CONTROLE", "INTEGER")}),
        Chaveada("A101_REGE01",
                 {NN("CODIGO", "INTEGER"), NN("CODIGOIMP", "INTEGER"), C("TIPOREG", V20), C("NUMFAB", V20),
                  C("MFADIC", V20), C("TIPOECF", V20), C("MARCA", V20), C("MODELO", V20), C("VERSAOSB", V20),
                  C("DATAGRAVSB", V20), C("HORAGRAVSB", V20), C("NUMUSUARIO", V20), C("CNPJUSUARIO", V20),
                  C("COMGERA", V20), C("CRZINICIAL", V20), C("CRZFINAL", V20), C("DATAINICIAL", V20),
                  C("DATAFINAL", V20), C("VERSAOBIBLIO", V20), C("VERSAOATOCOTEPE", V20), C("CONTROLE", "INTEGER")}),
        Chaveada("A102_REGE02",
                 {NN("CODIGO", "INTEGER"), NN("CODIGOIMP", "INTEGER"), C("TIPOREG", V20), C("NUMFAB", V20),
                  C("MFADIC", V20), C("MODELO", V20), C("CNPJUSUARIO", V20), C("INSCESTAD", V20),
                  C("NOME", "VARCHAR(200)"), C("ENDER", "VARCHAR(200)"), C("DATACADASTRO", V20),
                  C("HORACADASTRO", V20), C("CONTROLE", "INTEGER")}),
        Registro("A103_REGE03", nullptr,
                 {C("NUMPRESTADOR", D152), C("DATACADASTRO", "DATE"), C("HORACADASTRO", "TIME"), C("CNPJ", D152),
                  C("INSCESTADUAL", V50), C("SOMAVENDABRUTA", D152)}),
        Registro("A104_REGE04", nullptr,
                 {C("NUMUSUARIO", D152), C("DATACADASTRO", "DATE"), C("HORACADASTRO", "TIME"), C("CNPJ", V50),
                  C("INSCESTADUAL", V50), C("CRO", D152), C("GRANDETOTAL", D152)}),
        Registro("A105_REGE05", nullptr,
                 {C("CNPJ", D152), C("DATAGRAVACAO", "DATE"), C("HORAGRAVACAO", "TIME"), C("C0", V50), C("C1", V50),
                  C("C2", V50), C("C3", V50), C("C4", V50), C("C5", V50), C("C6", V50), C("C7", V50), C("C8", V50),
                  C("C9", V50)}),
        Registro("A106_REGE06", nullptr,
                 {C("CNPJ", D152), C("DATAGRAVACAO", "DATE"), C("HORAGRAVACAO", "TIME"), C("SIMBOLOMOEDA", V50)}),
        Registro("A107_REGE07", nullptr, {C("VERSAOSOFTBAS", V50), C("DATAGRAVACAO", V50)}),
        Registro("A108_REGE08", nullptr, {C("CNPJUSUARIO", D152), C("NUMSERIEMFD", V50)}),
        Registro("A109_REGE09", nullptr,
                 {C("CRO", D152), C("DATAGRAVACAO", "DATE"), C("HORAGRAVACAO", "TIME"),
                  C("INDPERDADADOSMEMTRAB", V50)}),
        Registro("A110_REGE10", nullptr,
                 {C("CFD", D152), C("DATAEMISSAO", "DATE"), C("COO_INICIAL", D152), C("COO_FINAL", D152),
                  C("CNPJUSUARIO", D152)}),
        Registro("A111_REGE11", nullptr,
                 {C("CRZ", D152), C("CRO", D152), C("COO", D152), C("GNF", D152), C("CCF", D152), C("CVC", D152),
                  C("CBP", D152), C("GRG", D152), C("CMV", D152), C("CFD", D152), C("GT", D152),
                  C("DATACAPTURA", "DATE"), C("HORACAPTURA", "TIME")}),
        Registro("A112_REGE12", nullptr,
                 {C("NUMUSUARIO", D152), C("CRZ", D152), C("COO", D152), C("CRO", D152), C("DATAMOVIM", "DATE"),
                  C("DATAEMISSAO", "DATE"), C("HORAEMISSAO", "TIME"), C("VENDABRUDIA", D152),
                  C("COMDESCISSQN", V50)}),
        Registro("A113_REGE13", "CODREDZ",
                 {C("NUMUSUARIO", D152), C("CRZ", D152), C("TOTPARCIAL", V50), C("VLRACUMULADO", D152)}),
        Chaveada("A114_REGE14",
                 {NN("CODIGO", "INTEGER"), NN("CODIGOIMP", "INTEGER"), C("TIPOREG", V20), C("NUMFAB", V20),
                  C("MFADIC", V20), C("MODELO", V20), C("NUMUSUARIO", V20), C("NUMDOCTO", V20), C("COO", "INTEGER"),
                  C("DATAINIEMISSAO", "DATE"), C("SUBTOTDOCTO", "DECIMAL(16,2)"), C("DESCSUBTOTDOCTO", "DECIMAL(16,2)"),
                  C("TIPODESCDOCTO", V20), C("ACRESSUBTOTDOCTO", "DECIMAL(16,2)"), C("TIPOACRESDOCTO", V20),
                  C("TOTLIQUIDO", "DECIMAL(16,2)"), C("INDICACANCELA", V20), C("ORDEMDESCACRES", V20),
                  C("NOMEADQUIR", "VARCHAR(40)"), C("CPFCNPJADQUIR", V20), C("CONTROLE", "INTEGER")}),
        Registro("A115_REGE15", "CODCUPOM",
                 {C("NUMUSUARIO", D152), C("COO", "INTEGER"), C("CCF_CVC_CBP", D152), C("NUMITEM", D152),
                  C("CODPRODSERV", V50), C("DESCRICAO", "VARCHAR(500)"), C("QUANTIDADE", D152), C("UNIDADE", V50),
                  C("VLRUNITARIO", D152), C("DESCITEM", D152), C("ACRESITEM", D152), C("VLRTOTLIQ", D152),
                  C("TOTPARCIAL", V50), C("INDCANCELA", V50), C("QTECANCELA", D152), C("VLRCANCELA", D152),
                  C("CANCELAACRESITEM", D152), C("INDARREDTRUNC", V50), C("DECIMAISQTE", D152),
                  C("DECIMAISVLR", D152)}),
        Registro("A116_REGE16", nullptr,
                 {C("NUMUSUARIO", D152), C("COO", D152), C("NUMGERALNAOFISC", D152), C("NUMGERALRELATORIO", D152),
                  C("CONTACOMPCREDEB", D152), C("CRZ", D152), C("DENOMINA", V50), C("DATAFIMEMISSAO", "DATE"),
                  C("HORAFIMEMISSAO", "TIME")}),
        Registro("A117_REGE17", "CODREDZ",
                 {C("NUMUSUARIO", D152), C("CRZ", D152), C("TOTNAOFISCAL", V50), C("VLRACUMULADO", D152)}),
        Registro("A118_REGE18", "CODREDZ",
                 {C("NUMUSUARIO", D152), C("CRZ", D152), C("DESCRICAO", V50), C("VLRACUMULADO", D152)}),
        Registro("A119_REGE19", nullptr,
                 {C("NUMUSUARIO", D152), C("COO", D152), C("GERALNAOFISCAL", D152), C("DATAINIEMISSAO", "DATE"),
                  C("SUBTOTDOCTO", D152), C("DESCSUBTOT", D152), C("INDDESCSUBTOT", V50), C("ACRESSUBTOT", D152),
                  C("INDACRESSUBTOT", V50), C("VLRTOTLIQ", D152), C("INDCANCELA", V50), C("CANCACRESTOT", D152),
                  C("ORDAPLIACREDES", V50), C("NOMEADQUIR", V50), C("CPF_CNPJ_ADQUIR", D152)}),
        Registro("A120_REGE20", nullptr,
                 {C("NUMUSUARIO", D152), C("COO", D152), C("GERALNAOFISC", D152), C("NUMITEM", D152),
                  C("DENOMINAOPER", V50), C("VLROPER", D152), C("DESCITEM", D152), C("ACRESITEM", D152),
                  C("VLRTOTLIQ", D152), C("INDCANCELA", V50), C("CANCELAACRES", D152)}),
        Registro("A121_REGE21", "CODCUPOM",
                 {C("NUMUSUARIO", D152), C("COO", D152), C("CCF", D152), C("GNF", D152), C("MEIOPAGTO", V50),
                  C("VLRPAGO", D152), C("INDESTORNO", V50), C("VLRESTORNADO", D152)}),
    };
    return t;
}

// Derived from Tabelas() on each call, so a table added there appears here with no second list to
// maintain. The caller gets a list of its own and may change it.
QStringList NomesTabelas() {
    QStringList n;
    for (const TableDef& t : Tabelas()) n << QString::fromLatin1(t.name);
    return n;
}

// The two domain lists declare the same names and precisions; their texts differ only in spacing
// and in the closing semicolon. A change of type belongs in both. NUMERIC(8,4) leaves four digits
// before the point and four after, as in 1234.5678. The columns of Tabelas() spell out their own
// types, so a change here does not reach them.
const std::vector<schema::DomainDef>& DomainsInicializa() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
    };
    return d;
}

// The semicolon is part of the text in this list, so code that runs it must accept a terminated
// statement, while the texts of DomainsInicializa() come without one.
const std::vector<schema::DomainDef>& DomainsVerifica() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC( 8, 4 );"},
    };
    return d;
}

// Every table but A100 has an index on CODIGOIMP, and every table with a link to a parent has one
// on that link, which is what the detail queries filter by. CODIGO needs none, since the primary
// key brings its own. In the pairs the order matters: an index on NUMFAB, CRZ also serves a search
// by NUMFAB alone, but not one by CRZ alone. A new record table should get the same set.
const std::vector<IndiceDef>& Indices() {
    // Table and column names are plain text, not checked against Tabelas(), so a misspelled one
    // shows only when the statement runs. Take the columns from the braces and not from the index
    // name: IX_A114_REGE14_DATAEMISSAO covers DATAINIEMISSAO.
    static const std::vector<IndiceDef> i = {
        {"IX_A101_REGE01_CODIGOIMP", "A101_REGE01", {"CODIGOIMP"}},
        {"IX_A102_REGE02_CODIGOIMP", "A102_REGE02", {"CODIGOIMP"}},
        {"IX_A103_REGE03_CODIGOIMP", "A103_REGE03", {"CODIGOIMP"}},
        {"IX_A104_REGE04_CODIGOIMP", "A104_REGE04", {"CODIGOIMP"}},
        {"IX_A105_REGE05_CODIGOIMP", "A105_REGE05", {"CODIGOIMP"}},
        {"IX_A106_REGE06_CODIGOIMP", "A106_REGE06", {"CODIGOIMP"}},
        {"IX_A107_REGE07_CODIGOIMP", "A107_REGE07", {"CODIGOIMP"}},
        {"IX_A108_REGE08_CODIGOIMP", "A108_REGE08", {"CODIGOIMP"}},
        {"IX_A109_REGE09_CODIGOIMP", "A109_REGE09", {"CODIGOIMP"}},
        {"IX_A110_REGE10_CODIGOIMP", "A110_REGE10", {"CODIGOIMP"}},
        {"IX_A111_REGE11_CODIGOIMP", "A111_REGE11", {"CODIGOIMP"}},
        {"IX_A112_REGE12_CODIGOIMP", "A112_REGE12", {"CODIGOIMP"}},
        {"IX_A112_REGE12_NUMFAB_CRZ", "A112_REGE12", {"NUMFAB", "CRZ"}},
        {"IX_A113_REGE13_CODIGOIMP", "A113_REGE13", {"CODIGOIMP"}},
        {"IX_A113_REGE13_CODREDZ", "A113_REGE13", {"CODREDZ"}},
        {"IX_A113_REGE13_NUMFAB_CRZ", "A113_REGE13", {"NUMFAB", "CRZ"}},
        {"IX_A114_REGE14_CODIGOIMP", "A114_REGE14", {"CODIGOIMP"}},
        {"IX_A114_REGE14_NUMFAB_NUMDOCTO", "A114_REGE14", {"NUMFAB", "NUMDOCTO"}},
        {"IX_A114_REGE14_NUMFAB_COO", "A114_REGE14", {"NUMFAB", "COO"}},
        // The cash book of model 3 sums the coupons before the period it
        // shows by their date.
        {"IX_A114_REGE14_DATAEMISSAO", "A114_REGE14", {"DATAINIEMISSAO"}},
        {"IX_A115_REGE15_CODIGOIMP", "A115_REGE15", {"CODIGOIMP"}},
        {"IX_A115_REGE15_CODCUPOM", "A115_REGE15", {"CODCUPOM"}},
        {"IX_A115_REGE15_NUMFAB_COO", "A115_REGE15", {"NUMFAB", "COO"}},
        {"IX_A116_REGE16_CODIGOIMP", "A116_REGE16", {"CODIGOIMP"}},
        {"IX_A116_REGE16_NUMFAB_COO", "A116_REGE16", {"NUMFAB", "COO"}},
        {"IX_A117_REGE17_CODIGOIMP", "A117_REGE17", {"CODIGOIMP"}},
        {"IX_A117_REGE17_CODREDZ", "A117_REGE17", {"CODREDZ"}},
        {"IX_A117_REGE17_NUMFAB_CRZ", "A117_REGE17", {"NUMFAB", "CRZ"}},
        {"IX_A118_REGE18_CODIGOIMP", "A118_REGE18", {"CODIGOIMP"}},
        {"IX_A118_REGE18_CODREDZ", "A118_REGE18", {"CODREDZ"}},
        {"IX_A118_REGE18_NUMFAB_CRZ", "A118_REGE18", {"NUMFAB", "CRZ"}},
        {"IX_A119_REGE19_CODIGOIMP", "A119_REGE19", {"CODIGOIMP"}},
        {"IX_A119_REGE19_NUMFAB_COO", "A119_REGE19", {"NUMFAB", "COO"}},
        {"IX_A120_REGE20_CODIGOIMP", "A120_REGE20", {"CODIGOIMP"}},
        {"IX_A120_REGE20_NUMFAB_COO", "A120_REGE20", {"NUMFAB", "COO"}},
        {"IX_A121_REGE21_CODIGOIMP", "A121_REGE21", {"CODIGOIMP"}},
        {"IX_A121_REGE21_CODCUPOM", "A121_REGE21", {"CODCUPOM"}},
        {"IX_A121_REGE21_NUMFAB_COO", "A121_REGE21", {"NUMFAB", "COO"}},
    };
    return i;
}

// For the row IX_A112_REGE12_NUMFAB_CRZ the result is CREATE INDEX IX_A112_REGE12_NUMFAB_CRZ ON
// A112_REGE12 (NUMFAB, CRZ). The index is neither unique nor descending, so repeated values are
// accepted.
QString TextoCriaIndice(const IndiceDef& i) {
    QStringList c;
    // Keeps the order of the row, which becomes the order of the index segments. At least one
    // column is required, as an empty list would give empty parentheses, which is not valid SQL.
    for (const char* col : i.colunas) c << QString::fromLatin1(col);
    // The names go in unquoted and the text has no closing semicolon. The statement fails if an
    // index of that name already exists, so it is meant for one known to be absent.
    return QStringLiteral("CREATE INDEX ") + QString::fromLatin1(i.nome) + QStringLiteral(" ON ") +
           QString::fromLatin1(i.tabela) + QStringLiteral(" (") + c.join(QStringLiteral(", ")) + u')';
}

}  // namespace ecfschema
