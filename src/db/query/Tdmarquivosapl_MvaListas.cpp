// Lists of the application's MVA tree: one level by its parent, the item
// queries that join the levels above an item or below a vigency, the flat
// listings of the whole tree and the NCM coverage lookup. Keys enter the SQL
// only as checked whole numbers, texts only as literals.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivosapl.h"

#include <QRegularExpression>

#include <algorithm>

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// For texts with accents, whose bytes are read as UTF-8; plain ASCII pieces of SQL use
// QStringLiteral or QLatin1String.
QString S(const char* texto) { return QString::fromUtf8(texto); }
QString Literal(const QString& texto) { return Rotinasgerais::TrataStringFirebird(texto); }
// Works on a copy, so the caller's text keeps its dots: "2203.00.00" gives "22030000".
QString SemPontos(const QString& ncm) { return QString(ncm).remove(QLatin1Char('.')); }
// An outer join keeps a row whose parent is missing and leaves the parent's columns NULL. A WHERE
// on a joined table undoes that: with E.CODIGO = 4, a row that reaches no vigency is dropped.
QString Juncao(const QString& tabela, const char* alias, const char* condicao) {
    return QStringLiteral("LEFT OUTER JOIN ") + tabela + QLatin1Char(' ') + QLatin1String(alias) +
           QStringLiteral(" ON ") + QLatin1String(condicao);
}

// The rows of a table linked to its item by CODITEM (A), with the item (B),
// subgroup (C), group (D) and vigency (E) when ateVigencia.
void AcimaDoItem(QStringList& l, const QString& tabela, bool ateVigencia) {
    // The aliases are a contract with the callers, whose select lists, conditions and order texts
    // name A to E. Changing a letter here breaks them when the statement runs, not when it is
    // compiled.
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    l << Juncao(AA0143MVA_ITENS, "B", "B.CODIGO = A.CODITEM");
    l << Juncao(AA0142MVA_SUBGR, "C", "C.CODIGO = B.CODSUBGRUPO");
    // Without the upper levels the aliases D and E do not exist, so neither the select list nor an
    // order text passed by the caller may name them.
    if (!ateVigencia) return;
    l << Juncao(AA0141MVA_GR, "D", "D.CODIGO = C.CODGRUPO");
    l << Juncao(AA0140MVA_VIGENCIA, "E", "E.CODIGO = D.CODVIGENCIA");
}

// The items (A) with their subgroup (B), group (C) and vigency (D).
void AcimaDosItens(QStringList& l) {
    // The letters stand one level higher than in AcimaDoItem: A is the item itself and D the
    // vigency, which is E there. Columns copied from one kind of query to the other must be
    // renamed.
    l << QStringLiteral("FROM ") + AA0143MVA_ITENS + QStringLiteral(" A");
    l << Juncao(AA0142MVA_SUBGR, "B", "B.CODIGO = A.CODSUBGRUPO");
    l << Juncao(AA0141MVA_GR, "C", "C.CODIGO = B.CODGRUPO");
    l << Juncao(AA0140MVA_VIGENCIA, "D", "D.CODIGO = C.CODVIGENCIA");
}

// The source columns of the item list of a vigency that a filter may test.
const QStringList& ColunasFiltraveisItens() {
    // Source columns, not the names given in the select list: a filter has to say B.DESCRICAO,
    // since SUB_GRUPO is refused. A column newly offered for filtering must be added here as well.
    static const QStringList c{QStringLiteral("A.DESCRICAO"),  QStringLiteral("A.ITEM_ANEXO1"),
                               QStringLiteral("B.DESCRICAO"),  QStringLiteral("C.DESCRICAO"),
                               QStringLiteral("D.DESCRICAO"),  QStringLiteral("D.DATA_FIM"),
                               QStringLiteral("D.DATA_INICIO"), QStringLiteral("A.CODIGO")};
    return c;
}

// The filter of the register window, checked: UPPER( column ) LIKE '%text%'
// with the text a literal whose apostrophes are doubled.
QString FiltroItens(const QString& condicao) {
    // The text between the percent signs may hold an apostrophe only as a pair, so it cannot end
    // the literal early. UPPER( B.DESCRICAO ) LIKE '%D''AGUA%' is accepted; the same text with a
    // single apostrophe is not. The blanks inside the parentheses are part of the form.
    static const QRegularExpression forma(
        QStringLiteral("^UPPER\\( ([A-D]\\.[A-Z0-9_]+) \\) LIKE '%((?:[^']|'')*)%'$"));
    const QRegularExpressionMatch m = forma.match(condicao);
    // Two separate tests: UPPER( B.CODIGO ) LIKE '%1%' has the right form but is still refused,
    // because B.CODIGO is not in the list.
    if (!m.hasMatch() || !ColunasFiltraveisItens().contains(m.captured(1)))
        throw ErroConsulta(S("condição de filtro não aceita: ") + condicao);
    // Returned unchanged. UPPER is applied to the column alone, so the caller has to supply the
    // text in capitals; lower-case letters would match nothing.
    return condicao;
}

}  // namespace

// ================================================================ level lists

namespace {

// Describes a one-table list for ListaNivel: what to read, which column links it to its parent,
// its usual order and how a failure is reported.
struct Nivel {
    const char* metodo;
    // A pointer to the shared table name, not a copy, so it must point to a string that outlives
    // the call.
    const QString* tabela;
    const char* filtro;       // link column, null for none
    const char* ordemPadrao;  // whole default order line
    bool janela;              // show the failure, "erro rotina ..." form
};

// Builds the statement for one level and returns a borrowed pair, which the caller gives back with
// FechaQueryGenerico. The method name in n goes into the failure text, so it has to follow a
// renamed method by hand.
ui::DataSource* ListaNivel(Tdmarquivosapl& m, const Nivel& n, const QString& codigo, const QString& ordem) {
    const QString nome = QStringLiteral("Tdmarquivosapl::") + QLatin1String(n.metodo);
    const consulta::Operacao op = n.janela ? OperacaoM(QStringLiteral("erro rotina ") + nome + QLatin1Char(':'))
                                           : OperacaoR(QStringLiteral("ERRO ") + nome + QLatin1Char('\n'));
    return m.Consulta(op, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + *n.tabela;
        // An empty codigo means the whole table, not an empty list. With CODGRUPO and "7" the line
        // is WHERE CODGRUPO = 7; with an empty text there is no WHERE at all, which the whole-tree
        // export relies on.
        if (n.filtro && !codigo.isEmpty())
            l << QStringLiteral("WHERE ") + QLatin1String(n.filtro) + QStringLiteral(" = ") + InteiroSql(codigo);
    }, ordem, QLatin1String(n.ordemPadrao));
}

}  // namespace

// Has no level above it, hence the null filter and the empty code. The default order is by NORDEM;
// the file export asks for DATA_INICIO instead.
ui::DataSource* Tdmarquivosapl::NCsVigenciaMva(const QString& ordem) {
    return ListaNivel(*this, {"NCsVigenciaMva", &AA0140MVA_VIGENCIA, nullptr, "ORDER BY NORDEM", true}, QString(), ordem);
}
ui::DataSource* Tdmarquivosapl::NCsGruposMva(const QString& codVigencia, const QString& ordem) {
    return ListaNivel(*this, {"NCsGruposMva", &AA0141MVA_GR, "CODVIGENCIA", "ORDER BY CODIGO", false}, codVigencia,
                      ordem);
}
ui::DataSource* Tdmarquivosapl::NCsSubgruposMva(const QString& codGrupo, const QString& ordem) {
    return ListaNivel(*this, {"NCsSubgruposMva", &AA0142MVA_SUBGR, "CODGRUPO", "ORDER BY CODIGO", false}, codGrupo,
                      ordem);
}
ui::DataSource* Tdmarquivosapl::NCsItensMva(const QString& codSubgrupo, const QString& ordem) {
    return ListaNivel(*this, {"NCsItensMva", &AA0143MVA_ITENS, "CODSUBGRUPO", "ORDER BY CODIGO", false}, codSubgrupo,
                      ordem);
}
ui::DataSource* Tdmarquivosapl::NCsSubitensMva(const QString& codItem, const QString& ordem) {
    return ListaNivel(*this, {"NCsSubitensMva", &AA0144MVA_SUBITENS, "CODITEM", "ORDER BY CODIGO", false}, codItem,
                      ordem);
}
// Ordered by NCM unless told otherwise, whereas CadNcmItemMva reads the same table by CODIGO and
// cannot be called without an item.
ui::DataSource* Tdmarquivosapl::NCsNcmsItemMva(const QString& codItem, const QString& ordem) {
    return ListaNivel(*this, {"NCsNcmsItemMva", &AA0145MVA_IT_NCM, "CODITEM", "ORDER BY NCM", true}, codItem, ordem);
}
// Reads AUD_101MVA_GR, not the table of NCsGruposMva. The first argument is ignored, so the groups
// of every vigency are returned whatever the caller passes.
ui::DataSource* Tdmarquivosapl::CsGruposMva(const QString&, const QString& ordem) {
    return ListaNivel(*this, {"CsGruposMva", &AUD_101MVA_GR, nullptr, "ORDER BY CODIGO", false}, QString(), ordem);
}

// Judges by the vigency table alone: groups or items left without any vigency still count as
// empty. The list is opened before the try block, so a failure to open it travels on with its own
// message and there is no pair to give back.
bool Tdmarquivosapl::TabelasMvasVazias() {
    ui::DataSource* ds = NCsVigenciaMva(QString());
    fb::Query* q = ds->DataSet();
    try {
        q->First();
        // The answer is saved before the pair is released, because q belongs to that pair and must
        // not be asked afterwards.
        const bool vazia = q->Eof();
        FechaQueryGenerico(ds);
        return vazia;
    } catch (const std::exception& e) {
        FechaQueryGenerico(ds);
        // The text names TabelasMvaAplVazias, not this method, which matters when searching for a
        // reported message.
        throw ErroConsulta(QStringLiteral("erro rotina Tdmarquivosapl::TabelasMvaAplVazias:") + consulta::TextoDoErro(e));
    }
}

// ================================================================ item queries

ui::DataSource* Tdmarquivosapl::CsItensMvaDaVigencia(const QString& codVigencia, const QString& condicao,
                                                      const QString& ordem) {
    // Lists the items of one vigency. The code has no test for empty here and goes straight to
    // InteiroSql, unlike the level lists, where an empty code means everything.
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsItensMvaDaVigencia: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.DESCRICAO ITEM"), QStringLiteral("A.ITEM_ANEXO1"),
                    QStringLiteral("B.DESCRICAO SUB_GRUPO"), QStringLiteral("C.DESCRICAO GRUPO"),
                    QStringLiteral("D.DESCRICAO VIGENCIA"), QStringLiteral("D.DATA_FIM"), QStringLiteral("D.DATA_INICIO"),
                    QStringLiteral("A.CODIGO CODIGO_ITEM")});
        AcimaDosItens(l);
        l << QStringLiteral("WHERE (");
        l << QStringLiteral("D.CODIGO = ") + InteiroSql(codVigencia);
        // The filter narrows the vigency condition and never replaces it. With vigency 4 and a
        // filter on the group, the condition reads ( D.CODIGO = 4 AND UPPER( C.DESCRICAO ) LIKE
        // '%...%' ).
        if (!condicao.isEmpty()) l << QStringLiteral("AND ") + FiltroItens(condicao);
        l << QStringLiteral(")");
    }, ordem, QStringLiteral("ORDER BY A.ITEM_ANEXO1"));
}

ui::DataSource* Tdmarquivosapl::CsSubitensMvaDaVigencia(const QString& codVigencia, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsSubitensMvaDaVigencia: ")), [&](QStringList& l) {
        // DESCRICAO occurs at all five levels and ITEM_ANEXO1 at four of them, so each gets a name
        // of its own; without it a reader asking for a field by name could not tell the levels
        // apart.
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("A.DESCRICAO DESCR_SUBITEM"),
                    QStringLiteral("A.ITEM_ANEXO1 IT_SUBITEM"), QStringLiteral("A.MVA"),
                    QStringLiteral("B.DESCRICAO DESCR_ITEM"), QStringLiteral("C.DESCRICAO DESCR_SUBGRUPO"),
                    QStringLiteral("D.DESCRICAO DESCR_GRUPO"), QStringLiteral("B.CODSUBGRUPO"),
                    QStringLiteral("B.ITEM_ANEXO1 IT_ITEM"), QStringLiteral("B.NCM_ANEXO1"), QStringLiteral("C.CODGRUPO"),
                    QStringLiteral("C.ITEM_ANEXO1 IT_SUBGR"), QStringLiteral("D.CODVIGENCIA"),
                    QStringLiteral("D.ITEM_ANEXO1 IT_GR"), QStringLiteral("E.DATA_INICIO"), QStringLiteral("E.DATA_FIM"),
                    QStringLiteral("E.DESCRICAO DESCR_VIGENCIA")});
        AcimaDoItem(l, AA0144MVA_SUBITENS, true);
        // The condition is on the vigency, four joins above the sub-item, so a sub-item with a
        // broken link anywhere on the way is left out.
        l << QStringLiteral("WHERE E.CODIGO = ") + InteiroSql(codVigencia);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsNcmsItemMva(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsNcmsItemMva: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("A.NCM"),
                    QStringLiteral("A.ITEM_ANEXO1"), QStringLiteral("B.DESCRICAO ITEM"),
                    QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("B.ITEM_ANEXO1"),
                    QStringLiteral("B.NCM_ANEXO1")});
        // Stops at the subgroup, so an order text may use A, B or C. It has to name the alias for
        // CODIGO, which exists in all three tables; ExportaNcmsItemMvaTxt passes A.CODIGO for that
        // reason.
        AcimaDoItem(l, AA0145MVA_IT_NCM, false);
        l << QStringLiteral("WHERE A.CODITEM = ") + InteiroSql(codItem);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsCestsItemMva(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsCestsItemMva: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("A.CEST"),
                    QStringLiteral("A.OBS"), QStringLiteral("B.DESCRICAO ITEM"), QStringLiteral("C.DESCRICAO SUB_GRUPO"),
                    QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.NCM_ANEXO1")});
        AcimaDoItem(l, AA0146MVA_IT_CEST, false);
        // An empty item code lists the CESTs of every item here, while CsNcmsItemMva and
        // CsProtocolosItemMva always apply the condition.
        if (!codItem.isEmpty()) l << QStringLiteral("WHERE A.CODITEM = ") + InteiroSql(codItem);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsProtocolosItemMva(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsProtocolosItemMva: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("A.CODACORDO"),
                    QStringLiteral("A1.PROTOC_NUM"), QStringLiteral("A1.PROTOC_DATA"), QStringLiteral("A1.PROTOC_VIG_INI"),
                    QStringLiteral("A1.PROTOC_VIG_FIM"), QStringLiteral("B.DESCRICAO ITEM"),
                    QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.NCM_ANEXO1"),
                    QStringLiteral("A.CONTROLE")});
        l << QStringLiteral("FROM ") + AA0147MVA_IT_PROTOC + QStringLiteral(" A");
        // The agreement takes the alias A1, so B and C keep the meaning they have in AcimaDoItem.
        // A link whose agreement row is missing is still listed, with the PROTOC columns NULL.
        l << Juncao(AA0148MVA_ACORDOS, "A1", "A1.CODIGO = A.CODACORDO");
        l << Juncao(AA0143MVA_ITENS, "B", "B.CODIGO = A.CODITEM");
        l << Juncao(AA0142MVA_SUBGR, "C", "C.CODIGO = B.CODSUBGRUPO");
        l << QStringLiteral("WHERE A.CODITEM = ") + InteiroSql(codItem);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CadNcmItemMva(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CadNcmItemMva: ")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA0145MVA_IT_NCM;
        // Applied without a test for empty, so this list always belongs to a single item;
        // NCsNcmsItemMva is the one that can return the whole table.
        l << QStringLiteral("WHERE CODITEM = ") + InteiroSql(codItem);
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CadCestItemMva(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CadCestItemMva: ")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA0146MVA_IT_CEST;
        // The whole-tree export calls this with an empty code to read the table in one pass, so
        // the condition must stay optional.
        if (!codItem.isEmpty()) l << QStringLiteral("WHERE CODITEM = ") + InteiroSql(codItem);
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsTodosNcmsMvaDaVigencia(const QString& codVigencia, const QString& prefixo,
                                                          const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsTodosNcmsMvaDaVigencia: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("A.NCM"),
                    QStringLiteral("A.ITEM_ANEXO1"), QStringLiteral("B.DESCRICAO ITEM"),
                    QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("D.DESCRICAO GRUPO"),
                    QStringLiteral("E.DESCRICAO VIGENCIA"), QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.NCM_ANEXO1")});
        AcimaDoItem(l, AA0145MVA_IT_NCM, true);
        l << QStringLiteral("WHERE (");
        l << QStringLiteral("E.CODIGO = ") + InteiroSql(codVigencia);
        // Compares with the NCM as it is stored, dots included: the prefix "22.03" finds
        // "22.03.00" but "2203" does not. As this is LIKE, a % or _ typed in the prefix works as a
        // pattern character. LikeNcms_MvaItensTodos compares digits instead.
        if (!prefixo.isEmpty()) l << QStringLiteral("AND A.NCM LIKE ") + Literal(prefixo + QLatin1Char('%'));
        l << QStringLiteral(")");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsTodosNcmsMvaDaVigencia_2(const QString& codVigencia, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsTodosNcmsMvaDaVigencia_2: ")), [&](QStringList& l) {
        // The two ITEM_ANEXO1 columns get separate names here, so the value stored with the NCM
        // and the one stored with the item can both be read by name. No prefix is taken, and the
        // default order keeps the NCMs of one item together.
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("E.DESCRICAO VIGENCIA"),
                    QStringLiteral("A.NCM"), QStringLiteral("B.DESCRICAO ITEM"), QStringLiteral("C.DESCRICAO SUB_GRUPO"),
                    QStringLiteral("D.DESCRICAO GRUPO"), QStringLiteral("A.ITEM_ANEXO1 ITEM_ANEXO1_EM_NCM_ITEM"),
                    QStringLiteral("B.ITEM_ANEXO1 ITEM_ANEXO1_EM_ITEM_MVA"), QStringLiteral("B.NCM_ANEXO1"),
                    QStringLiteral("A.CONTROLE")});
        AcimaDoItem(l, AA0145MVA_IT_NCM, true);
        l << QStringLiteral("WHERE E.CODIGO = ") + InteiroSql(codVigencia);
    }, ordem, QStringLiteral("ORDER BY A.CODITEM"));
}

ui::DataSource* Tdmarquivosapl::LikeNcms_MvaItensTodos(const QString& prefixo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::LikeNcms_MvaItensTodos: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("A.NCM"),
                    QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.DESCRICAO DESCR_ITEM"),
                    QStringLiteral("C.DESCRICAO DESCR_SUBGRUPO"), QStringLiteral("D.DESCRICAO DESCR_GRUPO"),
                    QStringLiteral("E.DESCRICAO DESCR_VIGENCIA"), QStringLiteral("E.DATA_INICIO"),
                    QStringLiteral("E.DATA_FIM"), QStringLiteral("A.CONTROLE"), QStringLiteral("A.ITEM_ANEXO1"),
                    QStringLiteral("B.NCM_ANEXO1")});
        // The joins are written out because AcimaDoItem is tied to the AA tables, while this query
        // reads the AUD ones. The aliases keep the same meaning from A to E.
        l << QStringLiteral("FROM ") + AUD_1031MVA_IT_NCM + QStringLiteral(" A");
        l << Juncao(AUD_103MVA_ITENS, "B", "B.CODIGO = A.CODITEM");
        l << Juncao(AUD_102MVA_SUBGR, "C", "C.CODIGO = B.CODSUBGRUPO");
        l << Juncao(AUD_101MVA_GR, "D", "D.CODIGO = C.CODGRUPO");
        l << Juncao(AUD_100MVA_VIGENCIA, "E", "E.CODIGO = D.CODVIGENCIA");
        // Digits against digits, the prefix a plain text (no pattern
        // characters); an empty stored NCM begins with no digit.
        if (!prefixo.isEmpty())
            l << QStringLiteral("WHERE REPLACE( A.NCM, '.', '' ) STARTING WITH ") + Literal(SemPontos(prefixo));
    }, ordem, QStringLiteral("ORDER BY A.NCM"));
}

// ================================================================ whole tree

ui::DataSource* Tdmarquivosapl::CsCadReusoConjMva(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CsCadReusoConjMva: ")), [&](QStringList& l) {
        // The climb ends at the group, so the vigency is present only as the key D.CODVIGENCIA.
        // Several columns share a name, such as CODIGO in all four tables, so an order text must
        // carry the alias.
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.COD_ITEM"), QStringLiteral("A.COM_4_PERC"),
                    QStringLiteral("A.COM_7_PERC"), QStringLiteral("A.COM_12_PERC"), QStringLiteral("A.COM_ALIQ_INTERNA"),
                    QStringLiteral("B.CODIGO"), QStringLiteral("B.CODSUBGRUPO"), QStringLiteral("B.DESCRICAO"),
                    QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.NCM_ANEXO1"), QStringLiteral("C.CODIGO"),
                    QStringLiteral("C.CODGRUPO"), QStringLiteral("C.DESCRICAO"), QStringLiteral("C.ITEM_ANEXO1"),
                    QStringLiteral("D.CODIGO"), QStringLiteral("D.CODVIGENCIA"), QStringLiteral("D.DESCRICAO"),
                    QStringLiteral("D.ITEM_ANEXO1")});
        l << QStringLiteral("FROM ") + AA0150MVA_SUBIT_REUSO + QStringLiteral(" A");
        // The reuse table links by COD_ITEM, not CODITEM, which is why AcimaDoItem cannot be used.
        // A reuse row without its item is still listed, with the joined columns NULL.
        l << Juncao(AA0143MVA_ITENS, "B", "B.CODIGO = A.COD_ITEM");
        l << Juncao(AA0142MVA_SUBGR, "C", "C.CODIGO = B.CODSUBGRUPO");
        l << Juncao(AA0141MVA_GR, "D", "D.CODIGO = C.CODGRUPO");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CadReusoConjMva() {
    // No order is passed, so the sequence of the rows is whatever the engine delivers; the reuse
    // block of the exported file follows it.
    return Consulta(OperacaoM(S("erro rotina Tdmarquivosapl::CadReusoConjMva: ")),
                    [&](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + AA0150MVA_SUBIT_REUSO; });
}

ui::DataSource* Tdmarquivosapl::CsTodosNcmsMva(const QString& prefixo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivosapl::CsTodosNcmsMva: ")), [&](QStringList& l) {
        // A.NCM is selected twice, once as NCM_SUB_ITEM and once under its own name, so readers
        // using either name find it.
        Selecao(l, {QStringLiteral("E.DESCRICAO VIGENCIA"), QStringLiteral("E.DATA_INICIO"), QStringLiteral("E.DATA_FIM"),
                    QStringLiteral("D.DESCRICAO GRUPO"), QStringLiteral("C.DESCRICAO SUB_GRUPO"),
                    QStringLiteral("B.DESCRICAO ITEM"), QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.NCM_ANEXO1"),
                    QStringLiteral("A.NCM NCM_SUB_ITEM"), QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"),
                    QStringLiteral("A.NCM"), QStringLiteral("A.ITEM_ANEXO1"), QStringLiteral("A.CONTROLE"),
                    QStringLiteral("B.CODSUBGRUPO"), QStringLiteral("C.CODGRUPO"), QStringLiteral("C.DESCRICAO"),
                    QStringLiteral("C.ITEM_ANEXO1"), QStringLiteral("D.CODVIGENCIA"), QStringLiteral("D.ITEM_ANEXO1")});
        AcimaDoItem(l, AA0145MVA_IT_NCM, true);
        // The prefix is matched against the stored text with its dots, as in
        // CsTodosNcmsMvaDaVigencia. An empty prefix lists the NCMs of every vigency, including
        // rows whose links upward are broken, since no condition touches the joined tables.
        if (!prefixo.isEmpty()) l << QStringLiteral("WHERE A.NCM LIKE ") + Literal(prefixo + QLatin1Char('%'));
    }, ordem, QStringLiteral("ORDER BY E.CODIGO, A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsMvaSubItensTodos(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivosapl::CsMvaSubItensTodos: ")), [&](QStringList& l) {
        // The COD_EM names are used again by the default order below, so renaming one of them here
        // breaks the statement unless the order is changed too.
        Selecao(l, {QStringLiteral("E.DESCRICAO VIGENCIA"), QStringLiteral("D.DESCRICAO GRUPO"),
                    QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("B.DESCRICAO ITEM"),
                    QStringLiteral("A.DESCRICAO SUB_ITEM"), QStringLiteral("A.MVA"), QStringLiteral("A.CODIGO"),
                    QStringLiteral("A.CODITEM"), QStringLiteral("A.ITEM_ANEXO1"), QStringLiteral("B.CODIGO COD_EM_ITEM"),
                    QStringLiteral("B.CODSUBGRUPO"), QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.NCM_ANEXO1"),
                    QStringLiteral("C.CODIGO COD_EM_SUBGR"), QStringLiteral("C.CODGRUPO"), QStringLiteral("C.ITEM_ANEXO1"),
                    QStringLiteral("D.CODIGO COD_EM_GRUPO"), QStringLiteral("D.CODVIGENCIA"),
                    QStringLiteral("D.ITEM_ANEXO1"), QStringLiteral("E.CODIGO COD_EM_VIGENCIA"),
                    QStringLiteral("E.DATA_INICIO"), QStringLiteral("E.DATA_FIM")});
        // Sub-items are the starting rows, so an item without sub-items does not appear in this
        // list; CsMvaItensTodos does show it.
        AcimaDoItem(l, AA0144MVA_SUBITENS, true);
    }, ordem, QStringLiteral("ORDER BY COD_EM_VIGENCIA, COD_EM_GRUPO, COD_EM_SUBGR, COD_EM_ITEM, A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsMvaItensTodos(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivosapl::CsMvaItensTodos: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("D.DATA_INICIO"), QStringLiteral("D.DATA_FIM"), QStringLiteral("D.DESCRICAO VIGENCIA"),
                    QStringLiteral("C.DESCRICAO GRUPO"), QStringLiteral("B.DESCRICAO SUB_GRUPO"),
                    QStringLiteral("A.DESCRICAO ITEM"), QStringLiteral("A.ITEM_ANEXO1"), QStringLiteral("A.NCM_ANEXO1"),
                    QStringLiteral("A.CODSUBGRUPO"), QStringLiteral("D.CODIGO COD_EM_VIGENCIA"),
                    QStringLiteral("C.CODIGO COD_EM_GRUPO"), QStringLiteral("B.CODIGO COD_EM_SUBGR"),
                    QStringLiteral("A.CODIGO COD_EM_ITEM")});
        // Starts from the items, so each item gives one row however many sub-items or NCMs it has,
        // because every join goes up to a single parent key. The default order runs from the
        // vigency down to the item and keeps the branches of the tree together.
        AcimaDosItens(l);
    }, ordem, QStringLiteral("ORDER BY D.CODIGO, C.CODIGO, B.CODIGO, A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CadCestTodos(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivosapl::CadCestTodos:")), [&](QStringList& l) {
        // Each level's description has its own name, and the dates and NORDEM are marked as the
        // vigency's. Ordering by CEST brings the same code from different vigencies next to each
        // other.
        Selecao(l, {QStringLiteral("A.CEST"), QStringLiteral("A.OBS"), QStringLiteral("A.CODITEM"), QStringLiteral("A.CODIGO"),
                    QStringLiteral("A.CONTROLE"), QStringLiteral("B.DESCRICAO ITEM_DESCRICAO"),
                    QStringLiteral("C.DESCRICAO SUBGRUPO_DESCRICAO"), QStringLiteral("D.DESCRICAO GRUPO_DESCRICAO"),
                    QStringLiteral("E.DESCRICAO VIGENCIA_DESCRICAO"), QStringLiteral("E.DATA_INICIO VIGENCIA_INICIO"),
                    QStringLiteral("E.DATA_FIM VIGENCIA_FIM"), QStringLiteral("E.NORDEM VIGENCIA_NORDEM")});
        AcimaDoItem(l, AA0146MVA_IT_CEST, true);
    }, ordem, QStringLiteral("ORDER BY A.CEST"));
}

// ================================================================ coverage

namespace {

// The stored digits (A.NCM without dots) begin the given NCM's digits; a
// row without digits covers nothing (tested second, on the few rows that
// pass the first test).
void CondicaoCobertura(QStringList& l, const QString& ncm) {
    // The test runs from the given NCM towards the stored one, the reverse of
    // LikeNcms_MvaItensTodos: a stored "22.03" covers the given "2203.00.00", because '22030000'
    // begins with '2203'. A stored "2203.00.00" does not cover a given "2203".
    const QString digitos = QStringLiteral("REPLACE( A.NCM, '.', '' )");
    l << QStringLiteral("WHERE ") + Literal(SemPontos(ncm)) + QStringLiteral(" STARTING WITH ") + digitos;
    l << QStringLiteral("AND ") + digitos + QStringLiteral(" <> ''");
}

}  // namespace

// Lists every stored NCM that covers the given one, in all vigencies, so a short and a long entry
// may both come back for the same product. Picking one is left to the caller, who has the dates
// and the width at hand.
ui::DataSource* Tdmarquivosapl::LocalizaMvaPeloNcm(const QString& ncm, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivosapl::LocalizaMvaPeloNcm:")), [&](QStringList& l) {
        const QString digitos = QStringLiteral("REPLACE( A.NCM, '.', '' )");
        // The number of bytes in the digits, which tells how specific a match is: 4 for a stored
        // "22.03", 8 for "2203.00.00".
        const QString largura = QStringLiteral("OCTET_LENGTH( ") + digitos + QStringLiteral(" )");
        // The first two columns are constants repeated on each row: ABC is the NCM as the caller
        // gave it, dots included, and ABCD is the character 1.
        Selecao(l, {Literal(ncm) + QStringLiteral(" ABC"), QStringLiteral("CAST( '1' AS CHAR(1) ) ABCD"),
                    QStringLiteral("A.NCM"), digitos + QStringLiteral(" NCM_2"), QStringLiteral("E.DESCRICAO VIGENCIA"),
                    QStringLiteral("E.DATA_INICIO"), QStringLiteral("E.DATA_FIM"), largura + QStringLiteral(" LARGURA_9"),
                    QStringLiteral("A.ITEM_ANEXO1"), QStringLiteral("B.DESCRICAO ITEM"),
                    QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("D.DESCRICAO GRUPO"), QStringLiteral("E.NORDEM"),
                    QStringLiteral("A.CODITEM"), QStringLiteral("A.CODIGO"), QStringLiteral("A.CONTROLE")});
        AcimaDoItem(l, AA0145MVA_IT_NCM, true);
        CondicaoCobertura(l, ncm);
    }, ordem, QStringLiteral("ORDER BY A.NCM"));
}

// The same rows, without the levels above them, read to the first one.
bool Tdmarquivosapl::ExisteMvaPeloNcm(const QString& ncm) {
    // Uses the same condition as LocalizaMvaPeloNcm, so the two cannot disagree about what is
    // covered, and it also reports failures under that method's name.
    return Existe(OperacaoM(S("erro rotina dmarquivosapl::LocalizaMvaPeloNcm:")), [&](QStringList& l) {
        l << QStringLiteral("SELECT FIRST 1 A.CODIGO FROM ") + AA0145MVA_IT_NCM + QStringLiteral(" A");
        CondicaoCobertura(l, ncm);
    });
}

// Answers in one of two ways, chosen when the object was made: by a query for each call, or from
// the digits held in memory. The first sees later changes of the table; the second keeps answering
// from the moment of reading. Both must agree with CondicaoCobertura, so a change there has to be
// repeated here.
bool Tdmarquivosapl::CoberturaMvaNcm::Cobre(const QString& ncm) const {
    if (consultaCada_) return consultaCada_->ExisteMvaPeloNcm(ncm);
    // The NCM enters the store's condition as a literal, and a text blank
    // to its end as NULL, which begins with nothing.
    const QString digitos = SemPontos(ncm);
    // Starts as true, so an NCM with nothing left after the dots are removed also counts as blank
    // and is covered by nothing.
    bool branco = true;
    for (const QChar c : digitos) branco = branco && c.unicode() <= 32;
    if (branco) return false;
    // No stored text is longer than maisLongo_, so longer beginnings need no lookup. For
    // "2203.00.00" with a longest entry of 4, the loop tries "2", "22", "220" and "2203" and stops
    // at the first one found.
    const int ate = std::min<int>(int(digitos.size()), maisLongo_);
    for (int n = 1; n <= ate; ++n)
        if (digitos_.contains(digitos.left(n))) return true;
    return false;
}

// Prepares many coverage tests at the cost of two reads. The result may hold a pointer to this
// module, so it must not be used after the module is gone.
Tdmarquivosapl::CoberturaMvaNcm Tdmarquivosapl::LeCoberturaMvaNcm() {
    CoberturaMvaNcm c;
    const consulta::Operacao op = OperacaoM(S("erro rotina dmarquivosapl::LeCoberturaMvaNcm:"));
    // STARTING WITH compares by the collation of the NCM's literal (the code
    // page's default in the file), the test for digits by the column's: in
    // memory only where both are the code page's own byte order.
    bool porBytes = false;
    Leitura(op, [](QStringList& l) {
        // The column's own collation comes first, then that of its domain, then 0. TRIM is needed
        // on the names because the catalogue pads them with blanks, and the comparison below is
        // exact.
        l << QStringLiteral("SELECT COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) COLACAO,");
        l << QStringLiteral("TRIM(CS.RDB$CHARACTER_SET_NAME) CONJUNTO,");
        l << QStringLiteral("TRIM(COALESCE(CS.RDB$DEFAULT_COLLATE_NAME, CS.RDB$CHARACTER_SET_NAME)) PADRAO");
        l << QStringLiteral("FROM RDB$RELATION_FIELDS RF");
        l << QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE");
        l << QStringLiteral("LEFT OUTER JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID");
        l << QStringLiteral("WHERE RF.RDB$RELATION_NAME = ") + Literal(AA0145MVA_IT_NCM) +
                 QStringLiteral(" AND RF.RDB$FIELD_NAME = 'NCM'");
    }, [&porBytes](fb::Query& q) {
        if (q.Eof()) return;
        const QString conjunto = q.FieldByName(QStringLiteral("CONJUNTO")).AsString();
        // All three must hold: the column uses collation 0, its character set is WIN1252, and the
        // default collation of that set bears the set's own name. If one fails, the database might
        // treat as equal texts that differ in memory.
        porBytes = q.FieldByName(QStringLiteral("COLACAO")).AsInteger() == 0 &&
                   conjunto == QLatin1String("WIN1252") &&
                   q.FieldByName(QStringLiteral("PADRAO")).AsString() == conjunto;
    });
    if (!porBytes) {
        // The pointer is what switches Cobre to querying; digitos_ stays unfilled in that case and
        // is not looked at.
        c.consultaCada_ = this;
        return c;
    }
    // Every row is read (no DISTINCT: the engine would take "22" and "22 "
    // for one); the store's own test keeps out the rows without digits.
    Leitura(op, [](QStringList& l) {
        const QString digitos = QStringLiteral("REPLACE( A.NCM, '.', '' )");
        l << QStringLiteral("SELECT ") + digitos + QStringLiteral(" DIGITOS FROM ") + AA0145MVA_IT_NCM +
                 QStringLiteral(" A");
        l << QStringLiteral("WHERE ") + digitos + QStringLiteral(" <> ''");
    }, [&c](fb::Query& q) {
        // Goes through all rows, as a missing one would make Cobre deny a coverage the database
        // confirms.
        for (; !q.Eof(); q.Next()) {
            const QString d = q.Fields(0).AsString();
            c.digitos_.insert(d);
            // Has to grow with each inserted text: if it were too small, Cobre would stop before
            // reaching the longer entries. The length counts trailing blanks too, so "22 " counts
            // as 3.
            c.maisLongo_ = std::max<int>(c.maisLongo_, int(d.size()));
        }
    });
    return c;
}
