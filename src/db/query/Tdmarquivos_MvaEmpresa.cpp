// The company MVA register seen from an NCM: which NCM entries of the
// register cover an item's NCM, the entries that begin with a text, the
// register's lists with their whole hierarchy, the count of sub-items per
// year, and the commands that add or remove an item's NCM code.
//
// An entry covers an NCM when the entry's digits (its NCM without dots) are a
// leading part of the NCM's digits: dots are taken out on both sides, so an
// NCM typed with dots anywhere is compared as the code it is.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Texts are read as UTF-8 because some of them, such as the questions about an "ítem de MVA",
// carry accented letters that must survive the change to QString.
QString S(const char* texto) { return QString::fromUtf8(texto); }
QString Literal(const QString& texto) { return Rotinasgerais::TrataStringFirebird(texto); }
// Works on a copy, so the caller keeps the NCM as typed: "3917.23.00" gives "39172300" while the
// argument keeps its dots. Only dots are taken out; a space or a dash stays and would take part in
// the comparison.
QString SemPontos(const QString& ncm) { return QString(ncm).remove(QLatin1Char('.')); }

// The rows of tabela (A: the NCM entries or the sub-items, both linked to
// their item by CODITEM) with their item (B), subgroup (C), group (D) and
// validity period (E); a broken chain keeps the row with NULL above it.
void CadeiaDoItem(QStringList& l, const QString& tabela) {
    // The letters A to E are a contract with the callers, whose column lists, conditions and
    // orders name them directly. Changing a letter or the order of the levels here breaks the SQL
    // of each list built on CadeiaNcm or CadeiaSubItens.
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_ITENS + QStringLiteral(" B ON B.CODIGO = A.CODITEM");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" C ON C.CODIGO = B.CODSUBGRUPO");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" D ON D.CODIGO = C.CODGRUPO");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_100MVA_VIGENCIA + QStringLiteral(" E ON E.CODIGO = D.CODVIGENCIA");
}
// Both wrappers give the same B to E, so only what A stands for changes: an NCM entry here, a
// sub-item in CadeiaSubItens.
void CadeiaNcm(QStringList& l) { CadeiaDoItem(l, AUD_1031MVA_IT_NCM); }
void CadeiaSubItens(QStringList& l) { CadeiaDoItem(l, AUD_103MVA_SUBITENS); }

// The items (A) up to their validity period (D).
void CadeiaItens(QStringList& l) {
    // The letters sit one step earlier than in CadeiaDoItem because the item itself is the
    // starting row: the subgroup is B here and C there, the period D here and E there. A column
    // list written for one chain therefore can't be used with the other.
    l << QStringLiteral("FROM ") + AUD_103MVA_ITENS + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" B ON B.CODIGO = A.CODSUBGRUPO");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" C ON C.CODIGO = B.CODGRUPO");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_100MVA_VIGENCIA + QStringLiteral(" D ON D.CODIGO = C.CODVIGENCIA");
}

// The entries that cover ncm, with or without the validity period's code.
ui::DataSource* Localiza(Tdmarquivos& dm, const char* prefixo, bool comVigencia, const QString& ncm,
                         const QString& data, const QString& ordem) {
    // The prefix names the calling method in the error text, which lets the two public searches
    // share this body and still be told apart when the query fails.
    Operacao op = OperacaoM(S(prefixo));
    op.salva = {QStringLiteral("LocalizaMvaPeloNcm.txt"), consulta::Pasta::TextosSql, true};
    return dm.Consulta(op, [&](QStringList& l) {
        // The same expression serves as the column NCM_2, inside the width LARGURA_9 and in the
        // WHERE, so the digits and width shown in a row are the ones by which it was matched.
        const QString digitos = QStringLiteral("REPLACE( A.NCM, '.', '' )");
        // The period's description is cut to its first six characters and given a fixed width, so
        // the grid shows a short label and not the full text.
        QStringList c{QStringLiteral("A.NCM"), QStringLiteral("CAST( LEFT( E.DESCRICAO, 6 ) AS CHAR(6) ) VIGENCIA")};
        // The period's key is the only difference between the two column lists. Columns after it
        // move by one position, so a reader of the result should go by name and not by index.
        if (comVigencia) c << QStringLiteral("E.CODIGO COD_EM_VIG");
        c << QStringLiteral("E.DATA_INICIO") << QStringLiteral("E.DATA_FIM") << QStringLiteral("B.DESCRICAO ITEM")
          << QStringLiteral("C.DESCRICAO SUB_GRUPO") << QStringLiteral("D.DESCRICAO GRUPO") << QStringLiteral("A.ITEM_ANEXO1")
          << Literal(ncm) + QStringLiteral(" ABC") << QStringLiteral("CAST( '1' AS CHAR(1) ) ABCD")
          << digitos + QStringLiteral(" NCM_2") << QStringLiteral("OCTET_LENGTH( ") + digitos + QStringLiteral(" ) LARGURA_9")
          << QStringLiteral("E.NORDEM") << QStringLiteral("A.CODITEM") << QStringLiteral("A.CODIGO")
          << QStringLiteral("A.CONTROLE");
        Selecao(l, c);
        CadeiaNcm(l);
        // The item's NCM is cut to the entry's width and compared with the entry. For 3917.23.00
        // the digits are 39172300: an entry 3917.2 has five digits, LEFT gives 39172 and the row
        // matches; an entry 3918 has four, LEFT gives 3917 and it doesn't. One NCM can thus match
        // several entries of different widths.
        l << QStringLiteral("WHERE LEFT( ") + Literal(SemPontos(ncm)) + QStringLiteral(", OCTET_LENGTH( ") + digitos +
                 QStringLiteral(" ) ) = ") + digitos;
        // Both ends of the period count; a blank date or an unfilled mask
        // becomes NULL, which no period contains.
        if (!data.isEmpty())
            l << QStringLiteral("AND ") + Rotinasgerais::TrataDataFirebird(data) +
                     QStringLiteral(" BETWEEN E.DATA_INICIO AND E.DATA_FIM");
    }, ordem, QStringLiteral("ORDER BY A.NCM"));
}

}  // namespace

// ============================================================ by NCM

ui::DataSource* Tdmarquivos::LocalizaMvaPeloNcm(const QString& ncm, const QString& data, const QString& ordem) {
    return Localiza(*this, "erro rotina dmarquivosapl::LocalizaMvaPeloNcm:", true, ncm, data, ordem);
}

// Same search and same rows as LocalizaMvaPeloNcm, without the column COD_EM_VIG.
ui::DataSource* Tdmarquivos::LocalizaMvaPeloNcm_2(const QString& ncm, const QString& data, const QString& ordem) {
    return Localiza(*this, "erro rotina dmarquivosapl::LocalizaMvaPeloNcm_2:", false, ncm, data, ordem);
}

bool Tdmarquivos::ExisteMvaPeloNcm(const QString& ncm, const QString&) {
    // An empty date leaves out the period condition, so an entry of any validity period, even one
    // already ended, is enough for a true answer.
    ui::DataSource* ds = LocalizaMvaPeloNcm(ncm, QString(), QString());
    fb::Query* q = ds->DataSet();
    q->First();
    const bool existe = !q->Eof();
    // The answer is taken from Eof before this call, because the query can't be asked once it is
    // closed.
    FechaQueryGenerico(q);
    return existe;
}

ui::DataSource* Tdmarquivos::LikeNcms_MvaItensTodos(const QString& prefixo, const QString& ordem) {
    // The values live outside the lambda because two parts of the call need them: the lambda
    // registers the prefix while it writes the SQL, and Vinculo hands the values over for the
    // execution. An empty prefix registers nothing and leaves out the WHERE, which lists the whole
    // register.
    consulta::Parametros p;
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::LikeNcms_MvaItensTodos: ")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODITEM"), QStringLiteral("A.NCM"),
                    QStringLiteral("B.ITEM_ANEXO1"), QStringLiteral("B.DESCRICAO DESCR_ITEM"),
                    QStringLiteral("C.DESCRICAO DESCR_SUBGRUPO"), QStringLiteral("D.DESCRICAO DESCR_GRUPO"),
                    QStringLiteral("E.DESCRICAO DESCR_VIGENCIA"), QStringLiteral("E.DATA_INICIO"),
                    QStringLiteral("E.DATA_FIM"), QStringLiteral("A.CONTROLE"), QStringLiteral("A.ITEM_ANEXO1"),
                    QStringLiteral("B.NCM_ANEXO1")});
        CadeiaNcm(l);
        // The entry's digits begin with the prefix's digits; no character of
        // the prefix acts as a pattern.
        if (!prefixo.isEmpty())
            l << QStringLiteral("WHERE REPLACE( A.NCM, '.', '' ) STARTING WITH ") +
                     p.Texto(QStringLiteral("PREFIXO"), SemPontos(prefixo));
    }, p.Vinculo(), ordem, QStringLiteral("ORDER BY A.NCM"));
}

// ================================================= register with hierarchy

namespace {

// Gives one set of sub-item columns in two reading orders: with porCodigo the sub-item's own data
// come first, otherwise the hierarchy from the period down. It expects the aliases of
// CadeiaSubItens.
QStringList ColunasSubItens(bool porCodigo) {
    const QStringList hierarquia{QStringLiteral("E.DESCRICAO VIGENCIA"), QStringLiteral("D.DESCRICAO GRUPO"),
                                 QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("B.DESCRICAO ITEM")};
    const QStringList subItem{QStringLiteral("A.DESCRICAO SUB_ITEM"), QStringLiteral("A.MVA"), QStringLiteral("A.CODIGO")};
    QStringList c;
    if (porCodigo)
        c << QStringLiteral("A.CODIGO") << QStringLiteral("A.DESCRICAO SUB_ITEM") << QStringLiteral("A.MVA")
          << QStringLiteral("B.DESCRICAO ITEM") << QStringLiteral("C.DESCRICAO SUB_GRUPO") << QStringLiteral("D.DESCRICAO GRUPO")
          << QStringLiteral("E.DESCRICAO VIGENCIA") << QStringLiteral("B.ITEM_ANEXO1 ANEXO1_EM_ITEM");
    else
        c << hierarquia << QStringLiteral("B.ITEM_ANEXO1 ANEXO1_EM_ITEM") << subItem;
    // These columns close both orders. Among them are the COD_EM_ names on which kOrdemSubItens
    // sorts, so removing or renaming one here breaks the default order of CsMvaSubItensTodos and
    // CsMvaTodos.
    c << QStringLiteral("A.CODITEM") << QStringLiteral("A.ITEM_ANEXO1") << QStringLiteral("B.CODSUBGRUPO")
      << QStringLiteral("B.NCM_ANEXO1") << QStringLiteral("C.CODGRUPO") << QStringLiteral("C.ITEM_ANEXO1")
      << QStringLiteral("D.CODVIGENCIA") << QStringLiteral("D.ITEM_ANEXO1") << QStringLiteral("E.CODIGO COD_EM_VIGENCIA")
      << QStringLiteral("D.CODIGO COD_EM_GRUPO") << QStringLiteral("C.CODIGO COD_EM_SUBGR")
      << QStringLiteral("B.CODIGO COD_EM_ITEM") << QStringLiteral("E.DATA_INICIO") << QStringLiteral("E.DATA_FIM");
    return c;
}

// Sorting by keys from the period down to the sub-item keeps each branch of the tree together,
// even where two groups or items have the same description.
const QString kOrdemSubItens =
    QStringLiteral("ORDER BY COD_EM_VIGENCIA, COD_EM_GRUPO, COD_EM_SUBGR, COD_EM_ITEM, A.CODIGO");

}  // namespace

// The filter is a bare condition: the word WHERE is added here, and a filter that brought its own
// would break the SQL. It must use real columns such as B.DESCRICAO, which ColunasMvaSubItensTodos
// supplies, and not result names such as ITEM.
ui::DataSource* Tdmarquivos::CsMvaSubItensTodos(const QString& filtro, const QString& ordem) {
    Operacao op = OperacaoM(S("erro rotina dmarquivos::CsMvaSubItensTodos: "));
    op.salva = {QStringLiteral("CsMvaSubItensTodos.txt"), consulta::Pasta::Tmp, true};
    return Consulta(op, [&filtro](QStringList& l) {
        Selecao(l, ColunasSubItens(false));
        CadeiaSubItens(l);
        if (!filtro.isEmpty()) l << QStringLiteral("WHERE ") + filtro;
    }, ordem, kOrdemSubItens);
}

QStringList Tdmarquivos::ColunasMvaSubItensTodos() {
    QStringList r;
    // Keeps the part before the first space: "E.DESCRICAO VIGENCIA" gives "E.DESCRICAO", and
    // "A.MVA", which has no alias, stays whole. The list follows the column order of
    // CsMvaSubItensTodos, so position n here is the source of column n there, in a form a WHERE
    // accepts.
    for (const QString& c : ColunasSubItens(false)) r << c.section(QLatin1Char(' '), 0, 0);
    return r;
}

ui::DataSource* Tdmarquivos::CsMvaTodos(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsMvaTodos: ")), [&codItem](QStringList& l) {
        Selecao(l, ColunasSubItens(true));
        CadeiaSubItens(l);
        // The item's key goes into the SQL unquoted, so it passes through InteiroSql as a whole
        // number first.
        l << QStringLiteral("WHERE A.CODITEM = ") + InteiroSql(codItem);
    }, ordem, kOrdemSubItens);
}

// Starts from the items and not from the sub-items, so an item without any sub-item is listed too,
// and one with many appears once.
ui::DataSource* Tdmarquivos::CsMvaItensTodos(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos2::CsDeterminadaPartida: ")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("D.DATA_INICIO"), QStringLiteral("D.DATA_FIM"), QStringLiteral("D.DESCRICAO VIGENCIA"),
                    QStringLiteral("C.DESCRICAO GRUPO"), QStringLiteral("B.DESCRICAO SUB_GRUPO"),
                    QStringLiteral("A.DESCRICAO ITEM"), QStringLiteral("A.ITEM_ANEXO1"), QStringLiteral("A.NCM_ANEXO1"),
                    QStringLiteral("A.CODSUBGRUPO"), QStringLiteral("D.CODIGO COD_EM_VIGENCIA"),
                    QStringLiteral("C.CODIGO COD_EM_GRUPO"), QStringLiteral("B.CODIGO COD_EM_SUBGR"),
                    QStringLiteral("A.CODIGO COD_EM_ITEM")});
        CadeiaItens(l);
    }, ordem, QStringLiteral("ORDER BY D.CODIGO, C.CODIGO, B.CODIGO, A.CODIGO"));
}

// Unlike in CsMvaSubItensTodos, the WHERE is already there when the filter is added, so the filter
// must begin with its own AND or OR. It sees only the outer names, for example "AND GRUPO = 'X'";
// the letters A to D don't exist outside the inner query.
ui::DataSource* Tdmarquivos::CsMvaItensTodos_2(const QString& filtro, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivosapl::CsMvaItensTodos_2:")), [&filtro](QStringList& l) {
        const QStringList colunas{QStringLiteral("CODIGO"), QStringLiteral("ITEM"), QStringLiteral("REG_ITEM"),
                                  QStringLiteral("SUB_GRUPO"), QStringLiteral("REG_SUB_GRUPO"), QStringLiteral("GRUPO"),
                                  QStringLiteral("REG_GRUPO"), QStringLiteral("VIGENCIA"), QStringLiteral("DATA_FIM"),
                                  QStringLiteral("DATA_INICIO"), QStringLiteral("CODSUBGRUPO"), QStringLiteral("NCM_ANEXO1")};
        Selecao(l, colunas);
        // The inner query turns the aliases into real columns of X, which lets the WHERE, the
        // caller's filter and ORDER BY ITEM use them. With the year 2015, a period whose
        // description begins with "2015" passes; an item with a broken chain has a NULL VIGENCIA
        // and is left out.
        l << QStringLiteral("FROM (");
        Selecao(l, {QStringLiteral("A.CODIGO CODIGO"), QStringLiteral("A.DESCRICAO ITEM"), QStringLiteral("A.ITEM_ANEXO1 REG_ITEM"),
                    QStringLiteral("B.DESCRICAO SUB_GRUPO"), QStringLiteral("B.ITEM_ANEXO1 REG_SUB_GRUPO"),
                    QStringLiteral("C.DESCRICAO GRUPO"), QStringLiteral("C.ITEM_ANEXO1 REG_GRUPO"),
                    QStringLiteral("CAST( LEFT( D.DESCRICAO, 7 ) AS CHAR(7) ) VIGENCIA"), QStringLiteral("D.DATA_FIM DATA_FIM"),
                    QStringLiteral("D.DATA_INICIO DATA_INICIO"), QStringLiteral("A.CODSUBGRUPO CODSUBGRUPO"),
                    QStringLiteral("A.NCM_ANEXO1 NCM_ANEXO1")});
        CadeiaItens(l);
        l << QStringLiteral(") X");
        // The validity periods of the audit's fiscal year (their description
        // begins with the year).
        l << QStringLiteral("WHERE LEFT( VIGENCIA, 4 ) = ") + Literal(InteiroSql(servico.Exerc.StringAno()));
        if (!filtro.isEmpty()) l << filtro;
    }, ordem, QStringLiteral("ORDER BY ITEM"));
}

// Gives one row per year in which a validity period begins, with the sub-items of all the periods
// of that year added up. Sub-items whose chain doesn't reach a period are counted together in a
// row with a NULL year.
ui::DataSource* Tdmarquivos::CsExisteMvaEmpresa() {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsExisteMvaEmpresa:")), [](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("EXTRACT( YEAR FROM E.DATA_INICIO ) ANO,")
          << QStringLiteral("COUNT( A.CODIGO )QTE");
        CadeiaSubItens(l);
        l << QStringLiteral("GROUP BY EXTRACT( YEAR FROM E.DATA_INICIO ) ");
        l << QStringLiteral("ORDER BY 1");
    });
}

QString Tdmarquivos::CsTestaExisteMvaEmpresa() {
    // The query is opened outside the try, so a failure to open it is not handled by the catch
    // below, which needs an open query to read and close.
    ui::DataSource* ds = CsExisteMvaEmpresa();
    fb::Query* q = ds->DataSet();
    try {
        QString texto;
        for (q->First(); !q->Eof(); q->Next()) {
            texto += QStringLiteral("ano ") + q->FieldByName(QStringLiteral("ANO")).AsString();
            const int qte = q->FieldByName(QStringLiteral("QTE")).AsInteger();
            // A year with 100 sub-items or more is just named, while one with 99 also gets its
            // count, which points out a register that looks incomplete. An empty register gives an
            // empty text.
            if (qte < 100) texto += QStringLiteral("somente com ") + QString::number(qte) + QStringLiteral(" subitens MVA");
            texto += QLatin1Char('\n');
        }
        FechaQueryGenerico(ds);
        return texto;
    } catch (const std::exception& e) {
        // The SQL is copied before the query is closed, because the failure report needs its lines
        // afterwards.
        const QStringList linhas = std::as_const(*q).SQL();
        FechaQueryGenerico(ds);
        Falha(S("erro rotina dmarquivos::CsTestaExisteMvaEmpresa:") + consulta::TextoDoErro(e), Trata::S, linhas);
    }
}

// ================================================= an item's NCM codes

bool Tdmarquivos::AdicionaNcmItemMva(const QString& codItem, const QString& ncm) {
    // An empty item key goes as NULL, which the table refuses when the
    // command runs; any other key must be a whole number.
    const QString item = codItem.trimmed().isEmpty() ? QStringLiteral("NULL") : InteiroSql(codItem);
    // The new row's key is fetched before the question is asked, so this happens even when the
    // user then declines.
    const int codigo = PegaGenProcedure(AUD_1031MVA_IT_NCM);
    const QString pergunta = S("[MVA´s EMPRESA} Adiciona o NCM ") + ncm + S(" ao ítem de MVA ") + codItem + QStringLiteral(" ");
    // lista1 is not local to this method, so it is emptied first; lines left by an earlier command
    // would otherwise become part of this INSERT.
    lista1.clear();
    lista1 << QStringLiteral("INSERT INTO ") + AUD_1031MVA_IT_NCM << QStringLiteral("(") << QStringLiteral("CODIGO,")
           << QStringLiteral("CODITEM,") << QStringLiteral("NCM") << QStringLiteral(")") << QStringLiteral("VALUES (")
           << QString::number(codigo) + QStringLiteral(", ") << item + QStringLiteral(", ") << Literal(ncm)
           << QStringLiteral(")");
    // Nothing reaches the database before the user agrees. False means the user declined; true
    // means the command was sent, and a failure in sending it is not turned into false here.
    if (!Rotinasgerais::Pergunta(pergunta)) return false;
    EnviaComandoDb(lista1);
    return true;
}

bool Tdmarquivos::ExcluiNcmItemMva(const QString& codigo, const QString& ncm) {
    // An empty key leaves the condition without a value: the command fails
    // when it runs, never deleting another row.
    const QString chave = codigo.trimmed().isEmpty() ? QString() : InteiroSql(codigo);
    // The NCM serves only to tell the user what is about to go. The row is chosen by its key
    // alone, so a different NCM passed here would change the question and not the row removed.
    const QString pergunta =
        S("[MVA´s EMPRESA} EXCLUI o NCM ") + ncm + S(" ao ítem de MVA código ") + codigo + QStringLiteral(" ");
    lista1.clear();
    lista1 << QStringLiteral("DELETE FROM ") + AUD_1031MVA_IT_NCM << QStringLiteral("WHERE CODIGO = ") + chave;
    // The same rule as in AdicionaNcmItemMva: the command stands ready in lista1 but is sent only
    // after a yes.
    if (!Rotinasgerais::Pergunta(pergunta)) return false;
    EnviaComandoDb(lista1);
    return true;
}

// ================================================= key generator

void Tdmarquivos::AcertaGeneratorTabela(const QString& tabela) { AcertaGenerator(tabela, ObtemMaxCodigoTab(tabela)); }
