/*
 * Maps the records of the MVA tree to their query columns and writes them out as text lines. Each
 * level gives a table pairing column names with members, and most levels also format themselves as
 * one line. TInfMva gathers the levels of one chosen MVA: it fills them either one at a time
 * through those tables or together from a single joined row whose columns have other names. Its
 * dumps ask the levels for their lines in a fixed order and pass the result on for display.
 */
#include "records/TInfMva.h"

#include "common/Rotinasgerais.h"

#include "text/BrFormat.h"

using records::Str;

namespace {

const QString kSep = QStringLiteral(" - ");

}  // namespace

const records::Colunas<TInfMvaVigencia>& TInfMvaVigencia::Colunas() {
    using T = TInfMvaVigencia;
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // rest of the run.
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"DATA_INICIO", &T::DATA_INICIO}, {"DATA_FIM", &T::DATA_FIM}, {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

// Empty fields keep their separators, so positions do not shift: an open period shows DATA_INICIO,
// two separators in a row and then DESCRICAO.
void TInfMvaVigencia::DescreveLinha(QStringList& linhas, const QString& prefixo) const {
    linhas << prefixo + QStringLiteral("VIGENCIA: ") + Str(CODIGO) + kSep + DATA_INICIO + kSep + DATA_FIM + kSep +
                  DESCRICAO;
}

const records::Colunas<TInfMvaGrupo>& TInfMvaGrupo::Colunas() {
    using T = TInfMvaGrupo;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"CODVIGENCIA", &T::CODVIGENCIA}, {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

// After CarregaDaConsulta the middle part is empty, because that row supplies no CODVIGENCIA.
void TInfMvaGrupo::DescreveLinha(QStringList& linhas, const QString& prefixo) const {
    linhas << prefixo + QStringLiteral("GRUPO: ") + CODIGO + kSep + CODVIGENCIA + kSep + DESCRICAO;
}

void TInfMvaGrupo::MostraDados() const {
    records::MostraTexto(records::TextoDasLinhas({QStringLiteral("CODIGO: ") + CODIGO,
                                                  QStringLiteral("CODVIGENCIA: ") + CODVIGENCIA,
                                                  QStringLiteral("DESCRICAO: ") + DESCRICAO}));
}

const records::Colunas<TInfMvaSubGr>& TInfMvaSubGr::Colunas() {
    using T = TInfMvaSubGr;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"CODGRUPO", &T::CODGRUPO}, {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

void TInfMvaSubGr::DescreveLinha(QStringList& linhas, const QString& prefixo) const {
    linhas << prefixo + QStringLiteral("SUB GRUPO: ") + CODIGO + kSep + CODGRUPO + kSep + DESCRICAO;
}

const records::Colunas<TInfMvaSubSubGr>& TInfMvaSubSubGr::Colunas() {
    using T = TInfMvaSubSubGr;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"CODSUBGRUPO", &T::CODSUBGRUPO}, {"DESCRICAO", &T::DESCRICAO}};
    return c;
}

const records::Colunas<TInfMvaItem>& TInfMvaItem::Colunas() {
    using T = TInfMvaItem;
    // The CodPai entry is listed but marked as not loaded, so CarregaItem does not fill it.
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"CodPai", &T::CodPai, records::NaoCarrega},
        {"DESCRICAO", &T::DESCRICAO},
        {"ITEM_ANEXO1", &T::ITEM_ANEXO1},
        {"NCM_ANEXO1", &T::NCM_ANEXO1},
    };
    return c;
}

void TInfMvaItem::DescreveLinha(QStringList& linhas, const QString& prefixo) const {
    linhas << prefixo + QStringLiteral("ITEM: ") + CODIGO + kSep + CodPai + kSep + ITEM_ANEXO1 + kSep + NCM_ANEXO1 +
                  kSep + DESCRICAO;
}

// Unlike TInfMvaItem, this table does load its parent key, so the row given to CarregaItem needs
// CODSUBGRUPO besides the columns the two item records share.
const records::Colunas<TInfMvaItem_2>& TInfMvaItem_2::Colunas() {
    using T = TInfMvaItem_2;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},           {"CODSUBGRUPO", &T::CODSUBGRUPO}, {"DESCRICAO", &T::DESCRICAO},
        {"ITEM_ANEXO1", &T::ITEM_ANEXO1}, {"NCM_ANEXO1", &T::NCM_ANEXO1},
    };
    return c;
}

void TInfMvaItem_2::DescreveLinha(QStringList& linhas, const QString& prefixo) const {
    linhas << prefixo + QStringLiteral("ITEM 2: ") + CODIGO + kSep + CODSUBGRUPO + kSep + ITEM_ANEXO1 + kSep +
                  NCM_ANEXO1 + kSep + DESCRICAO;
}

const records::Colunas<TInfMvaSubItem>& TInfMvaSubItem::Colunas() {
    using T = TInfMvaSubItem;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},           {"CODITEM", &T::CODITEM}, {"DESCRICAO", &T::DESCRICAO},
        {"ITEM_ANEXO1", &T::ITEM_ANEXO1}, {"MVA", &T::MVA},
    };
    return c;
}

// CODIGO and CODITEM are integers here, unlike the text keys of the group and item levels, hence
// the conversion with Str.
void TInfMvaSubItem::DescreveLinha(QStringList& linhas, const QString& prefixo) const {
    linhas << prefixo + QStringLiteral("SUB ÍTEM: ") + Str(CODIGO) + kSep + Str(CODITEM) + kSep + DESCRICAO + kSep +
                  ITEM_ANEXO1 + kSep + Rotinasgerais::FormataValor(MVA);
}

// The empty case is answered before the conversion, since an empty text is not a whole number and
// StrToInt would raise.
int TInfMva::NumeroItem() const { return Item.CODIGO.isEmpty() ? 0 : text::StrToInt(Item.CODIGO); }

// Both records read the same row. The result of the first load is dropped, so a caller that needs
// Item's own state has to ask Item.
bool TInfMva::CarregaItem(const fb::Query& q) {
    Item.CarregaDados(q);
    return Item2.CarregaDados(q);
}

// The row names its levels differently from the records. With CODGRUPO 2, COD_EM_SUBGR 5,
// COD_EM_ITEM 14 and COD_EM_SUBITEM 37, SubGrupo is 5 under 2, SubSubGrupo is 14 under 5, and Item
// and SubItem are both 37 under 14, so NumeroItem gives 37. Vigencia, Item2, SemCodMva and
// MarcaAntecipar are not touched.
bool TInfMva::CarregaDaConsulta(const fb::Query& q) {
    auto texto = [&q](const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsString(); };
    ok = true;
    CodMva = texto("COD_EM_SUBITEM");
    DescMva = texto("DESCRICAO_SUBITEM");

    // Each level is cleared before it is filled because the row covers just some of its fields;
    // here CODVIGENCIA could otherwise stay from an earlier choice. The flag is set by hand since
    // the level's own CarregaDados is not used.
    Grupo.Limpa();
    Grupo.CODIGO = texto("CODGRUPO");
    Grupo.DESCRICAO = texto("DESCRICAO_GRUPO");
    Grupo.ok = true;

    SubGrupo.Limpa();
    SubGrupo.CODIGO = texto("COD_EM_SUBGR");
    SubGrupo.CODGRUPO = texto("CODGRUPO");
    SubGrupo.DESCRICAO = texto("DESCRICAO_SUBGRUPO");
    SubGrupo.ok = true;

    SubSubGrupo.Limpa();
    SubSubGrupo.CODIGO = texto("COD_EM_ITEM");
    SubSubGrupo.CODSUBGRUPO = texto("COD_EM_SUBGR");
    SubSubGrupo.DESCRICAO = texto("DESCRICAO_ITEM");
    SubSubGrupo.ok = true;

    // The code comes from the sub-item column but the description from the item column, and CodPai
    // holds the item's code.
    Item.Limpa();
    Item.CODIGO = texto("COD_EM_SUBITEM");
    Item.CodPai = texto("COD_EM_ITEM");
    Item.DESCRICAO = texto("DESCRICAO_ITEM");
    Item.ok = true;

    SubItem.Limpa();
    // Read as numbers to suit the members, although Item takes the same two columns as text.
    SubItem.CODIGO = q.FieldByName(QStringLiteral("COD_EM_SUBITEM")).AsInteger();
    SubItem.CODITEM = q.FieldByName(QStringLiteral("COD_EM_ITEM")).AsInteger();
    SubItem.MVA = q.FieldByName(QStringLiteral("MVA")).AsFloat();
    SubItem.DESCRICAO = texto("DESCRICAO_SUBITEM");
    SubItem.ok = true;
    return ok;
}

// Clearing first matters because CarregaDaConsulta leaves Vigencia, Item2 and the two marks alone,
// so they would still describe the previous MVA.
bool TInfMva::CarregaDoCsMva(const fb::Query& q) {
    // The audit's MVA list names its columns as the company-MVA picker does.
    Limpa();
    return CarregaDaConsulta(q);
}

// Six heading lines and six level lines. Item2 comes before Item, and SubSubGrupo does not appear,
// having no line format of its own. Levels that were not loaded still add their line, which keeps
// the count at twelve.
void TInfMva::DescreveEmLista(QStringList& linhas) const {
    linhas << QStringLiteral("DADOS DO ANEXO I") << QString() << QStringLiteral("CodMva = ") + CodMva
           << QStringLiteral("SemCodMva = ") + Str(SemCodMva) << QStringLiteral("MarcaAntecipar = ") + Str(MarcaAntecipar)
           << QString();
    Vigencia.DescreveLinha(linhas);
    Grupo.DescreveLinha(linhas);
    SubGrupo.DescreveLinha(linhas);
    Item2.DescreveLinha(linhas);
    Item.DescreveLinha(linhas);
    SubItem.DescreveLinha(linhas);
}

void TInfMva::MostraDados() const {
    QStringList l;
    DescreveEmLista(l);
    records::MostraTexto(records::TextoDasLinhas(l));
}

// Same levels in the same order as DescreveEmLista, so a level added to one list has to be added
// to the other to keep them alike.
void TInfMva::MostraResumo() const {
    const QString p = QStringLiteral("-> ");
    QStringList l;
    l << QStringLiteral("DADOS DO ANEXO I") << QString();
    Vigencia.DescreveLinha(l, p);
    Grupo.DescreveLinha(l, p);
    SubGrupo.DescreveLinha(l, p);
    Item2.DescreveLinha(l, p);
    Item.DescreveLinha(l, p);
    SubItem.DescreveLinha(l, p);
    records::MostraTexto(records::TextoDasLinhas(l));
}

// Prints the same four levels that Ok() requires, but does not call Ok() first, so a partly loaded
// record can be shown too.
void TInfMva_2::MostraDados() const {
    QStringList l;
    l << QStringLiteral("DADOS DE OBJETO DA CLASSE TInfMva_2") << QString();
    Vigencia.DescreveLinha(l);
    Grupo.DescreveLinha(l);
    SubGrupo.DescreveLinha(l);
    Item2.DescreveLinha(l);
    records::MostraTexto(records::TextoDasLinhas(l));
}

// The names must match the columns of the query that loads the row; the numeric members, such as
// ANO and COD_MVA, are paired in the same way as the texts.
const records::Colunas<TInfCadAgrupNcm>& TInfCadAgrupNcm::Colunas() {
    using T = TInfCadAgrupNcm;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"NCM", &T::NCM},         {"EMIT_UF", &T::EMIT_UF},   {"ALIQCRED_ADMITIDA", &T::ALIQCRED_ADMITIDA},
        {"ANO", &T::ANO},       {"COD_MVA", &T::COD_MVA}, {"CONTROLE", &T::CONTROLE},
    };
    return c;
}
