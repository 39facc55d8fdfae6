/*
 * Turns split text fields, or fixed texts, into Firebird INSERT statements held as string lists,
 * one fragment per element. The NCM routines pass their fields through Campo for a bounds check
 * and through the Rotinasgerais helpers, then MontaInsert lays out columns and values. The six
 * levels below the section share MontaInsertNivel and differ only in table and parent column. The
 * dependency rows take a separate path through MontaInsertDependencia, which does its own quoting.
 * Nothing is kept between calls: each public routine empties the caller's list and refills it.
 */
#include "records/GeralbrevantonInserts.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"

#include <stdexcept>

namespace Geralbrevanton {

namespace {

// Checks the index itself because QStringList::at only asserts its range in debug builds. With
// three fields, indexes 0 to 2 pass and 3 throws. The result refers to the element inside campos,
// so it lasts only while that list is alive and unchanged.
const QString& Campo(const QStringList& campos, int i) {
    if (i < 0 || i >= campos.size())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(i).toStdString());
    return campos.at(i);
}

// INSERT INTO <tabela> ( <colunas> ) values ( <valores> ); one element a line.
void MontaInsert(QStringList& sql, const QString& tabela, const QStringList& colunas, const QStringList& valores) {
    // The table name is joined in as given, and the counts of columns and values are not compared,
    // so the caller must pass two lists of equal length in the same order.
    sql << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(");
    // The comma belongs to the element it follows, and the last one gets none. Columns A and B
    // with values 1 and 2 for table T give nine elements: "INSERT INTO T", "(", "A,", "B", ")",
    // "values (", "1,", "2", ");".
    for (int i = 0; i < colunas.size(); ++i)
        sql << colunas.at(i) + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
    sql << QStringLiteral(")") << QStringLiteral("values (");
    for (int i = 0; i < valores.size(); ++i)
        sql << valores.at(i) + (i + 1 < valores.size() ? QStringLiteral(",") : QString());
    sql << QStringLiteral(");");
}

// The six levels below the section: key, parent key, code and description.
void MontaInsertNivel(const QStringList& campos, QStringList& sql, const QString& tabela, const QString& colunaPai) {
    // Clearing comes before the fields are read, so when Campo throws the caller is left with an
    // empty list and not the previous statement. It also means campos and sql must be two
    // different lists.
    sql.clear();
    // The order here must follow the column list passed below: field 1 to CODIGO, 2 to the parent
    // column, 3 to COD_NCM, 4 to DESCRICAO. The line therefore needs at least five fields,
    // counting field 0; further ones are ignored. Both texts are trimmed before they are prepared
    // for SQL, so padding in the file does not reach the tables.
    const QStringList valores{
        Rotinasgerais::TrataNumeroFirebird(Campo(campos, 1)),
        Rotinasgerais::TrataNumeroFirebird(Campo(campos, 2)),
        Rotinasgerais::TrataStringFirebird(Rotinasgerais::Trim(Campo(campos, 3))),
        Rotinasgerais::TrataStringFirebird(Rotinasgerais::Trim(Campo(campos, 4))),
    };
    MontaInsert(sql, tabela,
                {QStringLiteral("CODIGO"), colunaPai, QStringLiteral("COD_NCM"), QStringLiteral("DESCRICAO")},
                valores);
}

// Values of one register row. The three texts are placed between single quotes exactly as they
// are, so they must not contain an apostrophe, which would end the SQL literal early.
struct Dependencia {
    int codigo;
    QString titulo;
    QString descricao;
    QString solucao;
};

// Unlike MontaInsert, this closes the statement with ")" and no semicolon, so code that runs or
// joins the lists has to cope with both endings.
void MontaInsertDependencia(QStringList& sql, const QString& tabela, const Dependencia& d) {
    sql.clear();
    sql << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(") << QStringLiteral("CODIGO,")
        << QStringLiteral("TITULO,") << QStringLiteral("DESCRICAO,") << QStringLiteral("SOLUCAO,")
        << QStringLiteral("ESTADO") << QStringLiteral(") VALUES (");
    sql << QString::number(d.codigo) + QStringLiteral(",");
    // Rows 1 and 2 were always written with a blank before the comma.
    sql << QStringLiteral("'") + d.titulo + (d.codigo <= 2 ? QStringLiteral("' ,") : QStringLiteral("',"));
    sql << QStringLiteral("'") + d.descricao + QStringLiteral("',");
    sql << QStringLiteral("'") + d.solucao + QStringLiteral("',");
    // This zero is the ESTADO value; being the last in the row, it carries no comma.
    sql << QStringLiteral("0") << QStringLiteral(")");
}

// Separates the steps inside one stored text. It does not start a new list element: the three
// steps of a solution stay together in a single element of sql.
const QString LF = QStringLiteral("\n");

}  // namespace

// Needs six fields, counting field 0. It does not go through MontaInsertNivel because a section
// has no parent key and stores five columns, the last two being its first and last chapter. The
// two texts are not trimmed here, unlike those of the lower levels.
void MontaInsertNcmSecao(const QStringList& campos, QStringList& sql) {
    sql.clear();
    const QStringList valores{
        Rotinasgerais::TrataNumeroFirebird(Campo(campos, 1)),
        Rotinasgerais::TrataStringFirebird(Campo(campos, 2)),
        Rotinasgerais::TrataStringFirebird(Campo(campos, 3)),
        Rotinasgerais::TrataNumeroFirebird(Campo(campos, 4)),
        Rotinasgerais::TrataNumeroFirebird(Campo(campos, 5)),
    };
    MontaInsert(sql, AA0120NCM_SECOES,
                {QStringLiteral("CODIGO"), QStringLiteral("ABREVIADO"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CAPITULO_INI"), QStringLiteral("CAPITULO_FIM")},
                valores);
}

// Field 2 of the line lands in COD_SECAO, which ties the chapter to its section. Each deeper level
// names the level above it in the same way, so the table and the parent column must be changed
// together.
void MontaInsertNcmCapitulo(const QStringList& campos, QStringList& sql) {
    MontaInsertNivel(campos, sql, AA0121NCM_CAPITULOS, QStringLiteral("COD_SECAO"));
}

void MontaInsertNcmPosicao(const QStringList& campos, QStringList& sql) {
    MontaInsertNivel(campos, sql, AA0122NCM_POSICOES, QStringLiteral("COD_CAPITULO"));
}

// The two subposition levels have similar table names but different parents: this one hangs from
// the position, while the next one hangs from this one through COD_SUBPOSIC_5.
void MontaInsertNcmSubposicao5(const QStringList& campos, QStringList& sql) {
    MontaInsertNivel(campos, sql, AA0123NCM_SUBPOSIC_5, QStringLiteral("COD_POSICAO"));
}

void MontaInsertNcmSubposicao6(const QStringList& campos, QStringList& sql) {
    MontaInsertNivel(campos, sql, AA0123NCM_SUBPOSIC_6, QStringLiteral("COD_SUBPOSIC_5"));
}

void MontaInsertNcmItem(const QStringList& campos, QStringList& sql) {
    MontaInsertNivel(campos, sql, AA0124NCM_ITENS, QStringLiteral("COD_SUBPOSIC_6"));
}

void MontaInsertNcmSubitem(const QStringList& campos, QStringList& sql) {
    MontaInsertNivel(campos, sql, AA0125NCM_SUBITENS, QStringLiteral("COD_ITEM"));
}

// With code 1 the title element ends in a blank, a quote, a blank and a comma: the first blank is
// part of the stored title, the second is only SQL spacing.
void MontaInsertDependencia1(QStringList& sql, const QString& tabela) {
    MontaInsertDependencia(
        sql, tabela,
        {1, QStringLiteral("DISTA.ORIGEM_UF e DISTA.ORIGEM_MUNIC dependem dos campos EMIT.UF e EMIT.MUNICIPIO "),
         QStringLiteral(u"Construção a tabela DISTA a partir do agrupamento de EMITENTES.UF + EMITENTES.MUNICIPIO"),
         QStringLiteral(u"1) entrar no menu [CADASTROS]/[MUNICIPIOS]/[CADASTRO DE DISTÂNCIAS];") + LF +
             QStringLiteral(u"2) CLICAR NO BOTÃO <OBTEM ORIGEM 2>;") + LF +
             QStringLiteral(u"3) CLICAR NO BOTÃO <TRANSPORTE 2>")});
}

void MontaInsertDependencia2(QStringList& sql, const QString& tabela) {
    MontaInsertDependencia(
        sql, tabela,
        {2,
         QStringLiteral(u"tabela AUD_120_DISTA devidamente preenchida com o agrupado dos municípios das notas de outras UFs"),
         QStringLiteral(u"Preenche a tabela AUD_120_DISTA com o agrupamento de todos municípios presentes na tabela "
                        u"de NOTAS DE ENTRADAS linkado com a tabela AA_011DISTA_UF, preenchendo o campo "
                        u"AUD_120_DISTA.TEMPO_PERCURSO com o conteúdo de AA_011DISTA_UF.QTE_HORAS"),
         QStringLiteral(u"1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS];") + LF +
             QStringLiteral(u"2)  clique no botão <NOTAS DE ENTRADAS SEM Código DE DISTÂNCIA>;") + LF +
             QStringLiteral(u"3)  clique no botão <CORRIGE>")});
}

// From code 3 on, the title is followed directly by quote and comma. The description holds a line
// feed too, so here two of the three texts span several lines.
void MontaInsertDependencia3(QStringList& sql, const QString& tabela) {
    MontaInsertDependencia(
        sql, tabela,
        {3, QStringLiteral("AUD_ENT001_ITENS.COD_PROD_TRIB depende de AUD_11_CADPRODTRIB.CODIGO"),
         QStringLiteral(u"Vinculação necessária para calcular a tributação interna do ítem na ") + LF +
             QStringLiteral("ITENS_DE_ENTRADA->NOTAS_ENTRADAS.DATAENTRADA_ESTIM, com base em "
                            "AUD_11_CADPRODTRIB.REDBC,ALIQ,COD_MVA"),
         QStringLiteral(u"1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS]; ") + LF +
             QStringLiteral(u"2) clique no botão <ÌTENS DE ENTRADAS SEM CÓDIGO DE TRIBUTAÇÃO DO PRODUTO>; ") + LF +
             QStringLiteral(u"3) clique no botão <CORRIGE>")});
}

// The table name in the description comes from the constant, so a change to that constant also
// changes the text stored in the register. The next row does the same with AUD_ENT001_ITENS.
void MontaInsertDependencia4(QStringList& sql, const QString& tabela) {
    MontaInsertDependencia(
        sql, tabela,
        {4, QStringLiteral("DATAENT_CONFIRM"),
         QStringLiteral(u"Necessário ter o campo ") + AUD_ENT000_NOTAS +
             QStringLiteral(".DATAENT_CONFIRM devidamente preenchido"),
         QStringLiteral(u"1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS]; ") + LF +
             QStringLiteral(u"2) clique no botão <Notas Fiscais sem DATA DE ENTRADA confirmada>; ") + LF +
             QStringLiteral(u"3) clique no botão <CORRIGE>")});
}

void MontaInsertDependencia5(QStringList& sql, const QString& tabela) {
    MontaInsertDependencia(
        sql, tabela,
        {5, QStringLiteral("ALIQCRED_ADMITIDA"),
         QStringLiteral(u"Necessário ter o campo ") + AUD_ENT001_ITENS +
             QStringLiteral(".ALIQCRED_ADMITIDA devidamente preenchido"),
         QStringLiteral(u"1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS]; ") + LF +
             QStringLiteral(u"2) clique no botão <Itens de entrada sem crédito admitido>; ") + LF +
             QStringLiteral(u"3) clique no botão <CORRIGE>")});
}

}  // namespace Geralbrevanton
