// Query operations of the application module over the state's taxpayer-register
// extracts (ZUF): taxpayers, ECF equipment, revenue groups and revenues,
// collection, DAEs, printing authorisations, import batches, accountants,
// responsibles and the notices with their history and instalments.
//
// The ZUF tables have no key: a row stands once per import batch (CODIGOIMP)
// that brought it. Registrations are text in ZUF_CONTRIB_INSCRITO and numbers
// elsewhere; the two meet only through the safe numeric form of the text, so
// a stored registration with a letter or a dot matches nothing instead of
// failing the whole statement. Registrations, batch codes and years enter the
// SQL only as checked whole numbers, notice and authorisation numbers only as
// text literals.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"
#include "records/TInfServico.h"

using consulta::InteiroSql;
using consulta::NumeroTextoSeguro;
using consulta::Selecao;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

// Without an alias the line ends at the table name, which suits the single-table listings; the
// joined ones pass the letter their column items are written with.
QString De(const QString& tabela, const char* alias = nullptr) {
    return QStringLiteral("FROM ") + tabela + (alias ? QLatin1Char(' ') + QLatin1String(alias) : QString());
}

// The caller adds the ON condition as the next line. Being an outer join, it keeps the left row
// with nulls when nothing matches, unless a WHERE on the joined table then drops it.
QString JuntaEsq(const QString& tabela, const char* alias) {
    return QStringLiteral("LEFT OUTER JOIN ") + tabela + QLatin1Char(' ') + QLatin1String(alias);
}

// The conditions that apply, as one WHERE line; nothing when none does.
void Onde(QStringList& l, const QStringList& condicoes) {
    // The conditions are joined bare, with no parentheses round them, so one that contains an OR
    // has to bring its own.
    if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

// "coluna = n" when the value is not empty.
void SeNumero(QStringList& c, const QString& coluna, const QString& valor) {
    // An empty value means no restriction, so a listing that relies on this alone returns the rows
    // of every registration, group or year. The test is for empty, not blank: a text of spaces
    // still goes to InteiroSql. The column name enters the SQL as it stands and must come from the
    // code, not from a window.
    if (!valor.isEmpty()) c << coluna + QStringLiteral(" = ") + InteiroSql(valor);
}

// The year in characters 7 to 10 of a dd/mm/yyyy text, compared as text,
// when the year is not empty.
void SeAnoTexto(QStringList& c, const QString& coluna, const QString& ano) {
    // For ano '2012' the condition is SUBSTRING( DATA1 FROM 7 FOR 4 ) = '2012', which a stored
    // '15/03/2012' meets. The year is first checked as a whole number and then written as a text
    // literal, since both sides are text; a short '12' does not match that row.
    if (!ano.isEmpty())
        c << QStringLiteral("SUBSTRING( ") + coluna + QStringLiteral(" FROM 7 FOR 4 ) = ") +
                 TrataStringFirebird(InteiroSql(ano));
}

// Every column of a table in its order, for a ZUF listing.
void Tudo(QStringList& l, const QString& tabela) { l << QStringLiteral("SELECT *") << De(tabela); }

// Shared by the revenue-group and the PGM collection listings, so a change here reorders both.
const QString kOrdemInscrGrupo = QStringLiteral("ORDER BY INSCRICAO,CODGRUPO");
// Shared by the three DAE listings that can be narrowed by year; the listing by date has its own
// order.
const QString kOrdemDae = QStringLiteral("ORDER BY INSCRICAO,COMPETENCIA,CODRECEITA");

// The registration a DAE listing filters on: the given one, or the current
// company's when it is empty; refused when both are empty.
QString InscricaoOuEmpresa(const QString& inscricao) {
    // The current company is read from the shared servico object when the SQL is built, so the
    // result follows whichever company is set at that moment. The fallback is taken for an empty
    // argument alone: one made of spaces is kept and then refused by the blank test.
    const QString r = inscricao.isEmpty() ? servico.Empresa.inscricao : inscricao;
    if (r.trimmed().isEmpty())
        throw consulta::ErroConsulta(QStringLiteral(u"inscrição estadual da empresa atual não informada"));
    return InteiroSql(r);
}

}  // namespace

// ============================================ taxpayers, ECF and revenue groups

ui::DataSource* Tdmarquivosapl::CsZufContribInscrito(const QString& ordem) {
    // No default order is passed, so the sequence of the rows is settled only by an order text
    // from the caller. The overload below, which takes a list of registrations, sorts by INSCRICAO
    // instead.
    return Consulta(consulta::OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivosapl::CsZufContribInscrito\n")),
                    [&](QStringList& l) { Tudo(l, ZUF_CONTRIB_INSCRITO); }, ordem);
}

// Takes several registrations in one text separated by commas: '123, 456' gives the values '123'
// and '456'. It reports failures under the same name as the overload without a list.
ui::DataSource* Tdmarquivosapl::CsZufContribInscrito(const QString& inscricoes, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivosapl::CsZufContribInscrito\n")),
        [&](QStringList& l) {
            QStringList valores;
            for (const QString& v : inscricoes.split(QLatin1Char(','))) valores << v.trimmed();
            // The test looks at the original text because splitting an empty text still yields one
            // empty element, so valores is never an empty list.
            if (inscricoes.trimmed().isEmpty())
                throw consulta::ErroConsulta(QStringLiteral(u"nenhuma inscrição informada"));
            Tudo(l, ZUF_CONTRIB_INSCRITO);
            // INSCRICAO is text in this table, so the values cannot simply be compared as numbers;
            // the helper builds the condition for a text column that holds numbers.
            l << QStringLiteral("WHERE ") + consulta::CondicaoInTextoNumerico(QStringLiteral("INSCRICAO"), valores);
        },
        ordem, QStringLiteral("ORDER BY INSCRICAO"));
}

// The answer is the company's code as text when one row matches both the code and the
// registration, and an empty string when none does, so the caller tests for emptiness. Both values
// are required: neither is skipped when empty, as the optional filters of the listings are.
QString Tdmarquivosapl::ContribZufJaTranspAudit(const QString& codigo, const QString& inscricao) {
    QString r;
    Leitura(
        consulta::OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivosapl::ContribZufJaTranspAudit\n")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT CODIGO, INSCRICAO") << De(AUD_01_EMPRESA);
            l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo) + QStringLiteral(" AND INSCRICAO = ") +
                     InteiroSql(inscricao);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r = q.FieldByName(QStringLiteral("CODIGO")).AsString();
        });
    return r;
}

// Joins the three parts of a CNPJ into one number. Base '12345678', branch '00001' and check
// digits '5' become '12345678' + '0001' + '05', that is 12345678000105. The padding matters:
// without it branch 1 and check digits 5 would shift the digits and give another number.
QString Tdmarquivosapl::CodigoEmpresaZuf(const QString& cnpjBase, const QString& cnpjFilial, const QString& cnpjDig) {
    // Branch and check digits are read as whole numbers ("00001" is branch 1).
    const QString texto = cnpjBase.trimmed() + InteiroSql(cnpjFilial).rightJustified(4, QLatin1Char('0')) +
                          InteiroSql(cnpjDig).rightJustified(2, QLatin1Char('0'));
    // The joined text is checked once more as a whole, which also covers the base, since that part
    // was only trimmed until now.
    return InteiroSql(texto);
}

// Starts from the equipment rows of the taxpayers and adds names and descriptions by outer joins,
// so an equipment row without a matching brand, model or taxpayer still appears, with nulls. An
// empty inscricao lists the equipment of every taxpayer.
ui::DataSource* Tdmarquivosapl::Zuf_EcfContrib(const QString& inscricao, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(QStringLiteral("erro rotina Tdmarquivosapl::Zuf_EcfContrib:")),
        [&](QStringList& l) {
            // Some columns come back more than once: B.NOME and B.FANTASIA are named here and
            // arrive again through B.*, and CODIGO is selected from both D and E. Code that reads
            // the result by field name should use the distinct names, such as MARCA and MODELO.
            Selecao(l, {QStringLiteral("A.INSCRICAO"), QStringLiteral("B.NOME"), QStringLiteral("B.FANTASIA"),
                        QStringLiteral("A.COD_ECF_EQUIP"), QStringLiteral("A.DATA"), QStringLiteral("A.NUM_ORDEM"),
                        QStringLiteral("A.COD_MARCA"), QStringLiteral("A.COD_TIPO"), QStringLiteral("A.ANO"),
                        QStringLiteral("A.COD_VERSAO_TIPO"), QStringLiteral("D.DESCRICAO MARCA"),
                        QStringLiteral("E.DESCRICAO MODELO"), QStringLiteral("A.CODIGOIMP"), QStringLiteral("B.*"),
                        QStringLiteral("C.*"), QStringLiteral("D.CODIGO"), QStringLiteral("D.CODIGOIMP"),
                        QStringLiteral("E.CODIGO"), QStringLiteral("E.CODIGOIMP"), QStringLiteral("F.*")});
            l << De(ZUF_ECF_CONTRIB_EQUIP, "A");
            // Every join pairs rows of the equipment row's own batch.
            l << JuntaEsq(ZUF_CONTRIB_INSCRITO, "B");
            // A holds the registration as a number and B as text. Comparing them directly would
            // make Firebird convert each stored text and stop at the first one that is not a
            // number.
            l << QStringLiteral("    ON ( ") + NumeroTextoSeguro(QStringLiteral("B.INSCRICAO")) +
                     QStringLiteral(" = A.INSCRICAO AND B.CODIGOIMP = A.CODIGOIMP )");
            l << JuntaEsq(ZUF_ECF_EQUIP, "C");
            // Without the batch in the condition, an equipment code brought by three batches would
            // match three times and triple the row; the same holds for the joins after this one.
            l << QStringLiteral("    ON ( C.CODIGO = A.COD_ECF_EQUIP AND C.CODIGOIMP = A.CODIGOIMP )");
            l << JuntaEsq(ZUF_ECF_MARCA_EQUIP, "D");
            l << QStringLiteral("    ON ( D.CODIGO = A.COD_MARCA AND D.CODIGOIMP = A.CODIGOIMP )");
            l << JuntaEsq(ZUF_ECF_MODELO_EQUIP, "E");
            l << QStringLiteral("    ON ( E.CODIGO = A.COD_TIPO AND E.CODIGOIMP = A.CODIGOIMP )");
            l << JuntaEsq(ZUF_ECF_VER_TIPO_EQUIP, "F");
            l << QStringLiteral("    ON ( F.COD_MARCA = A.COD_VERSAO_TIPO AND F.CODIGOIMP = A.CODIGOIMP )");
            QStringList c;
            SeNumero(c, QStringLiteral("A.INSCRICAO"), inscricao);
            Onde(l, c);
        },
        ordem, QStringLiteral("ORDER BY A.COD_ECF_EQUIP"));
}

// Lists one taxpayer's equipment, with brand, model and class taken from the codes of the
// equipment's own record, whereas Zuf_EcfContrib takes them from the taxpayer's link row. The
// registration is compared unconditionally, so an empty one does not mean all taxpayers here.
ui::DataSource* Tdmarquivosapl::Zuf_CsEcfContrib(const QString& inscricao, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_CsEcfContrib")),
        [&](QStringList& l) {
            // X and A both have COD_MARCA and ANO. Those of the link row X get names of their own,
            // so that the plain names mean the equipment's values.
            Selecao(l, {QStringLiteral("X.INSCRICAO"), QStringLiteral("X.NUM_ORDEM"), QStringLiteral("A.CODIGO"),
                        QStringLiteral("A.NUMERO"), QStringLiteral("B.DESCRICAO MARCA"),
                        QStringLiteral("C.DESCRICAO MODELO"), QStringLiteral("D.DESCRICAO CLASSSE"),
                        QStringLiteral("A.COD_MODELO"), QStringLiteral("A.COD_MARCA"), QStringLiteral("A.COD_CLASSE"),
                        QStringLiteral("A.CAMPO4"), QStringLiteral("A.CAMPO5"), QStringLiteral("A.CAMPO6"),
                        QStringLiteral("A.ANO"), QStringLiteral("X.DATA"),
                        QStringLiteral("X.COD_MARCA CODMARCA_CONTRIB_EQUIP"), QStringLiteral("X.COD_TIPO"),
                        QStringLiteral("X.ANO ANO_CONTRIB_EQUIP"), QStringLiteral("X.COD_VERSAO_TIPO")});
            l << De(ZUF_ECF_CONTRIB_EQUIP, "X");
            // No batch is compared: every copy of the equipment and its codes.
            l << JuntaEsq(ZUF_ECF_EQUIP, "A") << QStringLiteral("    ON ( A.CODIGO = X.COD_ECF_EQUIP )");
            // Copies multiply from here on: equipment stored in three batches whose brand is
            // stored in two gives 3 x 2 = 6 rows for one link row, before model and class are
            // counted.
            l << JuntaEsq(ZUF_ECF_MARCA_EQUIP, "B") << QStringLiteral("    ON ( B.CODIGO = A.COD_MARCA )");
            l << JuntaEsq(ZUF_ECF_MODELO_EQUIP, "C") << QStringLiteral("    ON ( C.CODIGO = A.COD_MODELO )");
            l << JuntaEsq(ZUF_ECF_CLASSE_EQUIP, "D") << QStringLiteral("    ON ( D.CODIGO = A.COD_CLASSE )");
            l << QStringLiteral("WHERE X.INSCRICAO = ") + InteiroSql(inscricao);
        },
        ordem, QStringLiteral("ORDER BY X.INSCRICAO, X.NUM_ORDEM"));
}

// Lists all groups by passing an empty group to the three-argument form further down. Mind the
// second argument: here it is the order text, there it is the revenue group.
ui::DataSource* Tdmarquivosapl::Zuf_GrupoRecContrib(const QString& inscricao, const QString& ordem) {
    return Zuf_GrupoRecContrib(inscricao, QString(), ordem);
}

// ================================================ printing authorisations

ui::DataSource* Tdmarquivosapl::Zuf_CsAidf(const QString& inscricao, const QString& ordem) {
    // An empty inscricao lists the authorisations of every taxpayer, unlike the document listings
    // below, which always compare the registration.
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_CsAidf")),
        [&](QStringList& l) {
            Tudo(l, ZUF_AIDF);
            QStringList c;
            SeNumero(c, QStringLiteral("INSCRICAO"), inscricao);
            Onde(l, c);
        },
        ordem, QStringLiteral("ORDER BY INSCRICAO"));
}

// Lists the documents of a taxpayer's authorisations, one row per document and matching
// authorisation row. The registration stands only in the authorisation table, hence the join.
// Zuf_CsAidfDoc2 reads the same pair of tables from the other side.
ui::DataSource* Tdmarquivosapl::Zuf_CsAidfDoc(const QString& inscricao, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_CsAidfDoc")),
        [&](QStringList& l) {
            // Both tables have CAMPO1 and CAMPO2; those of the authorisation are renamed so that
            // the plain names stay with the document.
            Selecao(l, {QStringLiteral("A.NUM_AIDF"), QStringLiteral("A.TIPO"), QStringLiteral("A.DESCRICAO"),
                        QStringLiteral("A.FINALIDADE"), QStringLiteral("A.SERIE"), QStringLiteral("A.CAMPO1"),
                        QStringLiteral("A.NUM_INICIAL"), QStringLiteral("A.NUM_FINAL"), QStringLiteral("A.CAMPO2"),
                        QStringLiteral("A.QUANT_VIAS"), QStringLiteral("A.CAMPO3"), QStringLiteral("A.QUANT_BLOCOS"),
                        QStringLiteral("B.NUMERO_AIDF"), QStringLiteral("B.CAMPO1 CAMPO1_EM_AIDF_CAD"),
                        QStringLiteral("B.INSCRICAO"), QStringLiteral("B.USO"), QStringLiteral("B.SITUACAO"),
                        QStringLiteral("B.DATA_HORA"), QStringLiteral("B.CAMPO2 CAMPO2_EM_AIDF_CAD"),
                        QStringLiteral("B.DATA_HORA2"), QStringLiteral("B.DATA_HORA3")});
            l << De(ZUF_AIDF_DOC, "A");
            l << JuntaEsq(ZUF_AIDF, "B") << QStringLiteral("    ON ( B.NUMERO_AIDF = A.NUM_AIDF )");
            // The condition is on the joined table, so a document without an authorisation has a
            // null here and drops out: the outer join ends up working as an inner one.
            l << QStringLiteral("WHERE B.INSCRICAO = ") + InteiroSql(inscricao);
        },
        ordem, QStringLiteral("ORDER BY A.NUM_AIDF"));
}

// Lists the documents of one authorisation without joining its register, so no taxpayer data comes
// along. The number is required: an empty one is refused rather than taken as a request for every
// document.
ui::DataSource* Tdmarquivosapl::Zuf_CsAidfDocDaAidf(const QString& numeroAidf, const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaA("Zuf_CsAidfDocDaAidf")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("NUM_AIDF"), QStringLiteral("TIPO"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("FINALIDADE"), QStringLiteral("SERIE"), QStringLiteral("CAMPO1"),
                        QStringLiteral("NUM_INICIAL"), QStringLiteral("NUM_FINAL"), QStringLiteral("CAMPO2"),
                        QStringLiteral("QUANT_VIAS"), QStringLiteral("CAMPO3"), QStringLiteral("QUANT_BLOCOS")});
            l << De(ZUF_AIDF_DOC);
            // The number is the stored text, compared as text.
            if (numeroAidf.isEmpty())
                throw consulta::ErroConsulta(QStringLiteral(u"número da AIDF não informado"));
            // The number is turned into a quoted literal and not passed through InteiroSql, so
            // leading zeros or letters in it count in the comparison.
            l << QStringLiteral("WHERE NUM_AIDF = ") + TrataStringFirebird(numeroAidf);
        },
        ordem, QStringLiteral("ORDER BY SERIE"));
}

// Starts from the authorisation, so one that has no documents still gives a row, with nulls in the
// document columns; Zuf_CsAidfDoc would leave it out.
ui::DataSource* Tdmarquivosapl::Zuf_CsAidfDoc2(const QString& inscricao, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_CsAidfDoc2")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("A.INSCRICAO"), QStringLiteral("A.NUMERO_AIDF"), QStringLiteral("B.QUANT_BLOCOS"),
                        QStringLiteral("B.NUM_INICIAL"), QStringLiteral("B.NUM_FINAL"), QStringLiteral("B.QUANT_VIAS"),
                        QStringLiteral("B.CAMPO2"), QStringLiteral("B.CAMPO3"), QStringLiteral("A.CAMPO1"),
                        QStringLiteral("A.USO"), QStringLiteral("A.SITUACAO"), QStringLiteral("A.DATA_HORA"),
                        QStringLiteral("A.CAMPO2"), QStringLiteral("A.DATA_HORA2"), QStringLiteral("A.DATA_HORA3"),
                        QStringLiteral("B.NUM_AIDF"), QStringLiteral("B.TIPO"), QStringLiteral("B.DESCRICAO"),
                        QStringLiteral("B.FINALIDADE"), QStringLiteral("B.SERIE"),
                        QStringLiteral("B.CAMPO1 CAMPO1_EM_B")});
            l << De(ZUF_AIDF, "A");
            l << JuntaEsq(ZUF_AIDF_DOC, "B") << QStringLiteral("    ON ( B.NUM_AIDF = A.NUMERO_AIDF )");
            // The condition is on the left table, which is why authorisations without documents
            // survive it.
            l << QStringLiteral("WHERE A.INSCRICAO = ") + InteiroSql(inscricao);
        },
        ordem, QStringLiteral("ORDER BY A.NUMERO_AIDF"));
}

// The history register itself, optionally for one taxpayer. No default order is passed, so a
// caller that needs a stable sequence has to give one.
ui::DataSource* Tdmarquivosapl::Zuf_CsAidfHist(const QString& inscricao, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_CsAidfHist")),
        [&](QStringList& l) {
            Tudo(l, ZUF_AIDF_HIST);
            QStringList c;
            SeNumero(c, QStringLiteral("INSCRICAO"), inscricao);
            Onde(l, c);
        },
        ordem);
}

// The history counterpart of Zuf_CsAidfDoc, built the same way: documents first, their
// authorisation joined by number, and the taxpayer's condition on the joined table, so documents
// without a history authorisation are left out.
ui::DataSource* Tdmarquivosapl::Zuf_CsAidfHistDoc(const QString& inscricao, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_CsAidfHistDoc")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("A.NUM_AIDF"), QStringLiteral("A.TIPO"), QStringLiteral("A.FINALIDADE"),
                        QStringLiteral("A.USO"), QStringLiteral("A.SERIE"), QStringLiteral("A.NUM_INICIAL"),
                        QStringLiteral("A.NUM_FINAL"), QStringLiteral("A.QUANT_JOGOS"), QStringLiteral("A.QUANT_VIAS"),
                        QStringLiteral("A.QUANT_BLOCOS"), QStringLiteral("B.NUM_AIDF NUM_AIDF_EM_B"),
                        QStringLiteral("B.CAMPO1"), QStringLiteral("B.INSCRICAO"), QStringLiteral("B.SITUACAO"),
                        QStringLiteral("B.CAMPO2"), QStringLiteral("B.CAMPO3"), QStringLiteral("B.CAMPO4")});
            l << De(ZUF_AIDF_DOC_HIST, "A");
            l << JuntaEsq(ZUF_AIDF_HIST, "B") << QStringLiteral("    ON ( B.NUM_AIDF = A.NUM_AIDF )");
            l << QStringLiteral("WHERE B.INSCRICAO = ") + InteiroSql(inscricao);
        },
        ordem, QStringLiteral("ORDER BY A.NUM_AIDF"));
}

// ============================================ collection, revenues and DAEs

ui::DataSource* Tdmarquivosapl::Zuf_CsArrecPorteInspetSubseg(const QString& ano, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_CsArrecPorteInspetSubseg")),
        [&](QStringList& l) {
            Tudo(l, ZUF_ARR_P_INSP_SUBSEG);
            QStringList c;
            // ANO is a column of its own in this table and is compared as a number; the DAE
            // listings have to cut the year out of a date text instead.
            SeNumero(c, QStringLiteral("ANO"), ano);
            Onde(l, c);
        },
        ordem, QStringLiteral("ORDER BY ANO,CAMPO1,CAMPO2"));
}

namespace {

// A listing of a table by registration and revenue group.
void PorInscricaoGrupo(QStringList& l, const QString& tabela, const QString& inscricao, const QString& codGrupo) {
    // The two filters are independent: registration and group narrow to one group of one taxpayer,
    // a group alone gives that group for all taxpayers, and with both empty the whole table is
    // listed.
    Tudo(l, tabela);
    QStringList c;
    SeNumero(c, QStringLiteral("INSCRICAO"), inscricao);
    SeNumero(c, QStringLiteral("CODGRUPO"), codGrupo);
    Onde(l, c);
}

}  // namespace

// The same builder serves this listing and the two after it; they differ in the table, the
// operation name and, for the revenues, the default order.
ui::DataSource* Tdmarquivosapl::Zuf_GrupoRecContrib(const QString& inscricao, const QString& codGrupo,
                                                    const QString& ordem) {
    return Consulta(consulta::OperacaoR(FormaA("Zuf_GrupoRecContrib")),
                    [&](QStringList& l) { PorInscricaoGrupo(l, ZUF_CONTRIB_GR_REC, inscricao, codGrupo); }, ordem,
                    kOrdemInscrGrupo);
}

ui::DataSource* Tdmarquivosapl::Zuf_ReceitaContrib(const QString& inscricao, const QString& codGrupo,
                                                   const QString& ordem) {
    // This table goes one level below the group, so its default order adds the revenue code to
    // registration and group.
    return Consulta(consulta::OperacaoR(FormaA("Zuf_ReceitaContrib")),
                    [&](QStringList& l) { PorInscricaoGrupo(l, ZUF_CONTRIB_REC, inscricao, codGrupo); }, ordem,
                    QStringLiteral("ORDER BY INSCRICAO,CODGRUPO,CODRECEITA"));
}

ui::DataSource* Tdmarquivosapl::Zuf_ArrecContribPgm(const QString& inscricao, const QString& codGrupo,
                                                    const QString& ordem) {
    return Consulta(consulta::OperacaoR(FormaA("Zuf_ArrecContribPgm")),
                    [&](QStringList& l) { PorInscricaoGrupo(l, ZUF_ARREC_CONTRIB_PGM, inscricao, codGrupo); }, ordem,
                    kOrdemInscrGrupo);
}

// An empty inscricao lists the history of every taxpayer here; there is no fallback to the current
// company as in Zuf_DaesContrib and Zuf_DaesAntecParcial.
ui::DataSource* Tdmarquivosapl::Zuf_DaeHistorico(const QString& inscricao, const QString& ano, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_DaeHistorico")),
        [&](QStringList& l) {
            Tudo(l, ZUF_DAE_HISTORICO);
            QStringList c;
            SeNumero(c, QStringLiteral("INSCRICAO"), inscricao);
            SeAnoTexto(c, QStringLiteral("DATA1"), ano);
            Onde(l, c);
        },
        ordem, kOrdemDae);
}

ui::DataSource* Tdmarquivosapl::Zuf_DaesContrib(const QString& inscricao, const QString& ano, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_DaesContrib")),
        [&](QStringList& l) {
            Tudo(l, ZUF_DAE);
            QStringList c;
            // This condition is always present, so the listing cannot run over all taxpayers: an
            // empty argument becomes the current company, and with no company set the call fails
            // before the query is opened.
            c << QStringLiteral("INSCRICAO = ") + InscricaoOuEmpresa(inscricao);
            SeAnoTexto(c, QStringLiteral("DATA1"), ano);
            Onde(l, c);
        },
        ordem, kOrdemDae);
}

// The DAEs of one taxpayer, or of the current company, restricted to the revenue codes that
// CodigosReceitas returns for ReceitasAntecParcial. The filters on registration and year work as
// in Zuf_DaesContrib.
ui::DataSource* Tdmarquivosapl::Zuf_DaesAntecParcial(const QString& inscricao, const QString& ano,
                                                     const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaA("Zuf_DaesAntecParcial")),
        [&](QStringList& l) {
            // The columns are spelled out because COMPETENCIA is rewritten: LPAD brings it to
            // seven characters, so '3/2012' becomes '03/2012', and the alias keeps the field name
            // that readers of the other DAE listings use.
            Selecao(l, {QStringLiteral("CODDAE"), QStringLiteral("INSCRICAO"), QStringLiteral("CAMPO1"),
                        QStringLiteral("AGENTE_ARREC"), QStringLiteral("LPAD( COMPETENCIA, 7, '0' ) COMPETENCIA"),
                        QStringLiteral("CAMPO7"), QStringLiteral("DATA1"), QStringLiteral("DATA2"),
                        QStringLiteral("CAMPO2"), QStringLiteral("CODRECEITA"), QStringLiteral("DESC_RECEITA"),
                        QStringLiteral("VALOR_PRINC"), QStringLiteral("VALOR2"), QStringLiteral("VALOR3"),
                        QStringLiteral("VALOR4"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("CAMPO3"),
                        QStringLiteral("CAMPO4"), QStringLiteral("CAMPO5"), QStringLiteral("CAMPO6"),
                        QStringLiteral("CODIGOIMP")});
            l << De(ZUF_DAE);
            QStringList c;
            c << QStringLiteral("INSCRICAO = ") + InscricaoOuEmpresa(inscricao);
            // The year in the text itself: a malformed date fails nothing.
            SeAnoTexto(c, QStringLiteral("DATA1"), ano);
            // The codes go in as a comma-separated list inside the parentheses. There has to be at
            // least one, as Firebird does not accept an empty IN ( ).
            c << QStringLiteral(" CODRECEITA IN ( ") + consulta::CodigosReceitas(ReceitasAntecParcial, true).join(QStringLiteral(", ")) +
                     QStringLiteral(" )");
            Onde(l, c);
        },
        ordem, kOrdemDae);
}

// The registration is required here and the current company is not used in its place; all years
// are listed together.
ui::DataSource* Tdmarquivosapl::Zuf_DaesContribPorData(const QString& inscricao, const QString& ordem) {
    return Consulta(
        consulta::OperacaoR(FormaA("Zuf_DaesContribPorData")),
        [&](QStringList& l) {
            Tudo(l, ZUF_DAE);
            l << QStringLiteral("WHERE INSCRICAO = ") + InteiroSql(inscricao);
        },
        ordem, QStringLiteral("ORDER BY DATA1"));
}

ui::DataSource* Tdmarquivosapl::Zuf_RecEstaduaisQzAgrup(const QString&) {
    return Consulta(consulta::OperacaoM(FormaD("Zuf_RecEstaduaisQzAgrup")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("CODRECEITA"), QStringLiteral("DESC_RECEITA")});
        l << De(ZUF_DAE);
        // Grouping by both selected columns leaves one row per distinct pair over all DAEs and
        // batches. A code stored with two different descriptions therefore appears twice.
        l << QStringLiteral("GROUP BY CODRECEITA, DESC_RECEITA");
    });
}

// The distinct pairs of CAMPO1 and AGENTE_ARREC found in the DAEs of all taxpayers, in effect a
// list of agents drawn from the payments themselves. An agent written in two ways gives two rows.
ui::DataSource* Tdmarquivosapl::Zuf_AgentesArrecAgrup(const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaD("Zuf_AgentesArrecAgrup")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("CAMPO1"), QStringLiteral("AGENTE_ARREC")});
            l << De(ZUF_DAE);
            l << QStringLiteral("GROUP BY CAMPO1, AGENTE_ARREC");
        },
        ordem, QStringLiteral("ORDER BY CAMPO1, AGENTE_ARREC"));
}

// ============================================ import batches, accountants, responsibles

ui::DataSource* Tdmarquivosapl::ZufTabelaImportacao(const QString& ordem) {
    // ORDER BY 1 sorts by the first column of SELECT *, so the order depends on the column
    // sequence of the table.
    return Consulta(consulta::OperacaoM(FormaB("ZufTabelaImportacao")),
                    [&](QStringList& l) { Tudo(l, ZUF00_CADIMPORTA); }, ordem, QStringLiteral("ORDER BY 1"));
}

// Lists the rows that one import batch brought into a table chosen by the caller. The overload
// above takes an order alone and always reads the batch register.
ui::DataSource* Tdmarquivosapl::ZufTabelaImportacao(const QString& tabela, const QString& codigo,
                                                    const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaB("ZufTabelaImportacao")),
        [&](QStringList& l) {
            // A table name cannot be a query parameter and becomes part of the statement, so the
            // caller's text is passed through TabelaDoBanco and only its result is used from here
            // on.
            const QString nome = consulta::TabelaDoBanco(*db_, tabela);
            Tudo(l, nome);
            // The batch register identifies a batch by its own CODIGO, while the imported tables
            // carry that code in CODIGOIMP. The comparison ignores case, so a name in lower case
            // still picks the right column.
            const bool lotes = nome.compare(ZUF00_CADIMPORTA, Qt::CaseInsensitive) == 0;
            l << (lotes ? QStringLiteral("WHERE CODIGO = ") : QStringLiteral("WHERE CODIGOIMP = ")) + InteiroSql(codigo);
        },
        ordem, QStringLiteral("ORDER BY 1"));
}

ui::DataSource* Tdmarquivosapl::AbreZUF_ContadContrib(const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaC("AbreZUF_ContadContrib")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("A.INSCRICAO"), QStringLiteral("A.CNPJ_BASE"), QStringLiteral("A.CNPJ_FILIAL"),
                        QStringLiteral("A.CNPJ_DIG"), QStringLiteral("A.NOME"), QStringLiteral("A.FANTASIA"),
                        QStringLiteral("A.CONTADOR_CRC_NUM"), QStringLiteral("A.CONTADOR_CRC_UF"),
                        QStringLiteral("A.CAMPO8"), QStringLiteral("C.CRC_NUMERO"), QStringLiteral("C.CRC_UF"),
                        QStringLiteral("C.CPF_BASE"), QStringLiteral("C.CAMPO1"), QStringLiteral("C.CPF_DIG"),
                        QStringLiteral("C.NOME"), QStringLiteral("C.END_LOGRAD_TIPO"),
                        QStringLiteral("C.END_LOGRAD_NOME"), QStringLiteral("C.END_NUMERO"),
                        QStringLiteral("C.END_BAIRRO"), QStringLiteral("C.END_CEP"), QStringLiteral("C.FONE"),
                        QStringLiteral("C.END_MUNICIPIO"), QStringLiteral("C.END_UF"), QStringLiteral("C.END_COMPLEM"),
                        QStringLiteral("C.CRC_TIPO"), QStringLiteral("C.CODIGOIMP"), QStringLiteral("B.NOME"),
                        QStringLiteral("B.FANTASIA")});
            l << De(ZUF_CONTRIB_INSCRITO, "A");
            // The taxpayer's link of its own batch, the accountant of any batch.
            l << QStringLiteral("LEFT OUTER JOIN ") + ZUF_CONTADOR_EMP + QStringLiteral(" B");
            l << QStringLiteral("    ON ( B.INSCRICAO = A.INSCRICAO");
            l << QStringLiteral("    AND B.CODIGOIMP = A.CODIGOIMP )");
            // The accountant is reached through the link row B, so a taxpayer without a link in
            // its batch has nulls in these columns as well. As no batch is compared, an accountant
            // stored in three batches gives three rows for the same taxpayer.
            l << QStringLiteral("LEFT OUTER JOIN ") + ZUF_CONTADOR + QStringLiteral(" C");
            l << QStringLiteral("    ON ( C.CRC_NUMERO = B.CRC_NUMERO");
            l << QStringLiteral("    AND C.CRC_UF = B.CRC_UF");
            l << QStringLiteral("    AND C.CAMPO1 = B.CRC_TIPO )");
        },
        ordem, QStringLiteral("ORDER BY A.INSCRICAO"));
}

// Lists the taxpayers with their responsibles. The join is an outer one with no WHERE after it, so
// a taxpayer without a responsible still appears, with nulls in the B columns.
ui::DataSource* Tdmarquivosapl::AbreZUF_RespContrib(const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(FormaC("AbreZUF_RespContrib")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("A.INSCRICAO"), QStringLiteral("A.CNPJ_BASE"), QStringLiteral("A.CNPJ_FILIAL"),
                        QStringLiteral("A.CNPJ_DIG"), QStringLiteral("A.NOME"), QStringLiteral("A.FANTASIA"),
                        QStringLiteral("A.CONTADOR_CRC_NUM"), QStringLiteral("A.CONTADOR_CRC_UF"),
                        QStringLiteral("B.INSCRICAO"), QStringLiteral("B.CNPJ_BASE"), QStringLiteral("B.CNPJ_FILIAL"),
                        QStringLiteral("B.CNPJ_DIG"), QStringLiteral("B.NOME"), QStringLiteral("B.END_LOG_TIPO"),
                        QStringLiteral("B.END_LOG_NOME"), QStringLiteral("B.END_NUMERO"), QStringLiteral("B.END_CEP"),
                        QStringLiteral("B.FONE_DDD"), QStringLiteral("B.FONE_NUMERO"), QStringLiteral("B.END_CIDADE"),
                        QStringLiteral("B.END_UF"), QStringLiteral("B.SITUACAO"), QStringLiteral("B.END_BAIRRO"),
                        QStringLiteral("B.END_COMPLEM"), QStringLiteral("B.DATA_OUTRA"),
                        QStringLiteral("B.CODIGOIMP CODIGOIMP_CONTRIB"), QStringLiteral("A.CODIGOIMP CODIGOIMP_RESPONS")});
            l << De(ZUF_CONTRIB_INSCRITO, "A");
            l << QStringLiteral("LEFT OUTER JOIN ") + ZUF_RESPONSAVEL + QStringLiteral(" B");
            // Here the text registration is on the taxpayer's side, so the conversion wraps A and
            // not B; a taxpayer whose text is not a number keeps its row but finds no responsible.
            l << QStringLiteral("    ON ( B.INSCRICAO = ") + NumeroTextoSeguro(QStringLiteral("A.INSCRICAO"));
            // The batch keeps each copy of the taxpayer with the responsibles that came along with
            // it; a taxpayer brought by two batches is listed for both.
            l << QStringLiteral("    AND B.CODIGOIMP = A.CODIGOIMP )");
        },
        ordem, QStringLiteral("ORDER BY A.INSCRICAO"));
}

// ============================================ notices, history and instalments

namespace {

// "A.CAMPOnn" from primeiro to ultimo, two digits.
QStringList Campos(int primeiro, int ultimo) {
    // Campos(9, 11) gives A.CAMPO09, A.CAMPO10 and A.CAMPO11. The padding matches the column
    // names, and the alias matches the one ListaAviso gives the table. A first number above the
    // last gives an empty list.
    QStringList r;
    for (int i = primeiro; i <= ultimo; ++i)
        r << QStringLiteral("A.CAMPO") + QString::number(i).rightJustified(2, QLatin1Char('0'));
    return r;
}

// One notice listing: the table with alias A, the selected items, the
// notice column compared with the number as text when it is given, the
// group items (none: no grouping) and, for the file name given, the SQL text
// written to ExportaTxt before the open.
struct Aviso {
    // Values of this struct are built by position, here and in the functions below, so moving or
    // inserting a field means changing each of those initialisers. This name goes into the
    // operation's failure text.
    const char* metodo;
    QString tabela;
    // Items are written with the alias A. When there is a grouping, each selected item that is not
    // an aggregate has to be in grupo too, or Firebird refuses the statement.
    QStringList selecao;
    // Written without the alias, because ListaAviso puts "A." in front.
    const char* colunaAviso;
    QStringList grupo;
    bool grupoNaLinha;  // the first group item on the GROUP BY line
    QString ordemPadrao;
    // An empty name means that no SQL text is written.
    QString arquivo;
};

// All notice listings end here: it turns an Aviso into one statement, in the order SELECT, FROM,
// WHERE, GROUP BY, with the ordering left to Consulta. An empty numero adds no WHERE and lists
// every notice.
ui::DataSource* ListaAviso(Tdmarquivosapl& dm, const Aviso& a, const QString& numero, const QString& ordem) {
    consulta::Operacao op = consulta::OperacaoM(FormaD(a.metodo));
    if (!a.arquivo.isEmpty()) op.salva = consulta::Salvamento{a.arquivo, consulta::Pasta::ExportaTxt, true};
    // The lambda holds the Aviso and the number by reference. Some callers pass a temporary Aviso,
    // which lives until this call ends, so the builder must not be kept for later use.
    return dm.Consulta(
        op,
        [&](QStringList& l) {
            Selecao(l, a.selecao);
            l << QStringLiteral("FROM ") + a.tabela + QStringLiteral(" A");
            if (!numero.isEmpty())
                l << QStringLiteral("WHERE A.") + QLatin1String(a.colunaAviso) + QStringLiteral(" = ") +
                         TrataStringFirebird(numero);
            // Leaves the lambda alone, not the function: an ungrouped listing is complete at this
            // point and still gets its order from Consulta.
            if (a.grupo.isEmpty()) return;
            if (a.grupoNaLinha) {
                // The comma after the first item is unconditional, so this layout needs at least
                // two group items. Agrupado provides them, as it always adds the batch code after
                // the CAMPO columns.
                l << QStringLiteral("GROUP BY ") + a.grupo.first() + QLatin1Char(',');
                for (int i = 1; i < a.grupo.size(); ++i)
                    l << a.grupo.at(i) + (i + 1 < a.grupo.size() ? QStringLiteral(",") : QString());
            } else {
                // The same grouping as above with the keyword on a line of its own; the two
                // branches differ in line breaks alone, which show in a saved SQL text. The last
                // item gets no comma.
                l << QStringLiteral("GROUP BY");
                for (int i = 0; i < a.grupo.size(); ++i)
                    l << a.grupo.at(i) + (i + 1 < a.grupo.size() ? QStringLiteral(",") : QString());
            }
        },
        ordem, a.ordemPadrao);
}

// The batch code closes the plain columns of every notice listing. In the grouped ones it is part
// of the grouping, so equal rows from two batches stay apart.
const QString kCodImp = QStringLiteral("A.CODIGOIMP");
// Tells how many identical rows of one batch were folded into the one shown; a value above 1 marks
// repeated rows.
const QString kQte = QStringLiteral("COUNT(*) QTE");

// A grouped listing of every CAMPO column from 01 to ultimo.
Aviso Agrupado(const char* metodo, const QString& tabela, int ultimo, const char* ordem, const char* arquivo,
               bool grupoNaLinha = false) {
    // For ultimo 7 this holds eight items, CAMPO01 to CAMPO07 and the batch code. They serve as
    // the group list and, with the count added, as the nine selected items.
    const QStringList campos = Campos(1, ultimo) << kCodImp;
    // The count is appended to a copy, because campos is also the group list and an aggregate is
    // not allowed in GROUP BY.
    return Aviso{metodo, tabela, QStringList(campos) << kQte, "CAMPO01", campos, grupoNaLinha,
                 QLatin1String(ordem), QLatin1String(arquivo)};
}

}  // namespace

ui::DataSource* Tdmarquivosapl::CsZufAiDe_Cntrl(const QString& numero, const QString& ordem) {
    // The first column of this table is NUMERO_AI_DE in place of CAMPO01, so the numbered columns
    // start at 02 and the number is compared with that column. The empty group list makes it a
    // plain listing, and the empty file name means no SQL is saved.
    const Aviso a{"CsZufAiDe_Cntrl", I00_AUTO_CADCTRL,
                  QStringList{QStringLiteral("A.NUMERO_AI_DE")} + Campos(2, 11) + QStringList{kCodImp},
                  "NUMERO_AI_DE", {}, false, QStringLiteral("ORDER BY A.NUMERO_AI_DE"), QString()};
    return ListaAviso(*this, a, numero, ordem);
}

ui::DataSource* Tdmarquivosapl::CsZufAiDe_Hist(const QString& numero, const QString& ordem) {
    // Shows the history rows as stored, repeats included, with the first 11 CAMPO columns;
    // CsZufAiDe_HistAgrup reads the same table with 18 columns and folds the repeats.
    const Aviso a{"CsZufAiDe_Hist", I04_AUTO_HIST, Campos(1, 11) << kCodImp, "CAMPO01", {}, false,
                  QStringLiteral("ORDER BY A.CAMPO01"), QString()};
    return ListaAviso(*this, a, numero, ordem);
}

ui::DataSource* Tdmarquivosapl::CsZufAiDe_HistAgrup(const QString& numero, const QString& ordem) {
    // Does not use Agrupado because four columns get output names, such as CAMPO03 as DATA1. The
    // five items here and Campos(6, 18) must together cover the same columns as the Campos(1, 18)
    // of the group list below, which uses the stored names.
    const QStringList selecao = QStringList{QStringLiteral("A.CAMPO01 NUMERO"), QStringLiteral("A.CAMPO02"),
                                            QStringLiteral("A.CAMPO03 DATA1"), QStringLiteral("A.CAMPO04 DATA2"),
                                            QStringLiteral("A.CAMPO05 INSCRICAO")} +
                                Campos(6, 18) + QStringList{kCodImp, kQte};
    const Aviso a{"CsZufAiDe_HistAgrup", I04_AUTO_HIST, selecao, "CAMPO01", Campos(1, 18) << kCodImp, false,
                  QStringLiteral("ORDER BY A.CAMPO01"), QString()};
    return ListaAviso(*this, a, numero, ordem);
}

ui::DataSource* Tdmarquivosapl::CsZufAiDe_OcorrAgrup(const QString& numero, const QString& ordem) {
    // CAMPO02 is sorted as a number, since as text '10' would come before '2'. The cast needs a
    // whole number in that column for each row sorted. The final true picks the layout with the
    // first group item on the GROUP BY line.
    return ListaAviso(*this,
                      Agrupado("CsZufAiDe_OcorrAgrup", I06_AUTO_OCORRENCIA, 33,
                               "ORDER BY A.CAMPO01,CAST( A.CAMPO02 AS INTEGER)", "CsZufAiDe_3.txt", true),
                      numero, ordem);
}

ui::DataSource* Tdmarquivosapl::CsZufAiDe_Parcelam(const QString& numero, const QString& ordem) {
    // Seven CAMPO columns plus batch and count, sorted by the notice number alone, so the sequence
    // of several rows of one notice is not fixed.
    return ListaAviso(*this,
                      Agrupado("CsZufAiDe_Parcelam", I01_AUTO_PARCETO, 7, "ORDER BY A.CAMPO01",
                               "CsZufAiDe_Parcelam.txt"),
                      numero, ordem);
}

ui::DataSource* Tdmarquivosapl::AutoParcelmParcela(const QString& numero, const QString& ordem) {
    // Within a notice the rows follow CAMPO02 as a number, 2 before 10. CAMPO02 can stand without
    // the alias here because the statement reads a single table.
    return ListaAviso(*this,
                      Agrupado("AutoParcelmParcela", I14_AUTO_PARCETO_PARC, 20,
                               "ORDER BY A.CAMPO01,CAST( CAMPO02 AS INTEGER )", "AutoParcelmParcela.txt"),
                      numero, ordem);
}

ui::DataSource* Tdmarquivosapl::CsZufAiDe_ParcelamParcPg(const QString& numero, const QString& ordem) {
    // Built like AutoParcelmParcela but over the payments table, with 22 CAMPO columns. The count
    // given to Agrupado must not exceed the columns the table has, as each becomes a name in the
    // SQL.
    return ListaAviso(*this,
                      Agrupado("CsZufAiDe_ParcelamParcPg", I13_AUTO_PARCETO_PGTO, 22,
                               "ORDER BY A.CAMPO01,CAST( CAMPO02 AS INTEGER )", "CsZufAiDe_ParcelamParcPg.txt"),
                      numero, ordem);
}
