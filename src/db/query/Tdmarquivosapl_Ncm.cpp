// The NCM structure of the application database: the level lists, the
// readers of one level row by key or by NCM text, the chains of one NCM, the
// descriptions of a code of the flat table, the joined listings of the
// tables, the checks of the sub-position pages and the emptying of the
// structure. Keys and counts enter the SQL only as checked whole numbers,
// texts only through the literal routine, and a text column is compared
// with a number only through NumeroTextoSeguro.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"
#include "ui/Dialogs.h"

using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

// The failure prefix of the level lists and readers: "erro rotina
// dmarquivosapl::<operation>: ".
QString PrefixoNivel(const char* nome) { return FormaD(nome) + QLatin1Char(' '); }

// One operation over one level table: its name, the table, and the column
// the key is compared with (the parent column of a list, CODIGO of a reader
// by key, COD_NCM of a reader by NCM text) or, for a reader by NCM text, the
// number of leading characters compared (0: the whole text).
struct NivelNcm {
    // Null marks a filler row: the level has no operation of that kind, and the row only keeps
    // each array index equal to its enum value.
    const char* nome;
    // Held by reference inside static arrays, so the table-name object must live as long as the
    // program uses the lists.
    const QString& tabela;
    // Null means a list without a parent, whose key is then ignored. For a reader it must be set,
    // and its text also decides whether the value is compared as a number or as a quoted text.
    const char* coluna;
    // With 4 the text "84713012" is compared as "8471"; with 0 all eight characters are compared.
    int caracteres;
};

// The values index the three arrays below, so the order here and the row order there must change
// together. SubPosicoes is 5, Item 6 and SubItem 7; a level inserted in the middle needs a row at
// the same place in each array.
enum Nivel { Secao, Capitulo, Posicao, SubPosic5, SubPosic6, SubPosicoes, Item, SubItem };

// The eight level lists, each the rows of its table, those of one parent
// when a key is given.
const NivelNcm& Lista(Nivel n) {
    // Built at the first call and shared afterwards, so the reference handed out stays valid
    // between calls.
    static const NivelNcm listas[] = {
        {"NcmCadSecoes", AA0120NCM_SECOES, nullptr, 0},
        {"NcmCadCapitulos", AA0121NCM_CAPITULOS, "COD_SECAO", 0},
        {"NcmCadPosicoes", AA0122NCM_POSICOES, "COD_CAPITULO", 0},
        {"NcmCadSubPosic_5", AA0123NCM_SUBPOSIC_5, "COD_POSICAO", 0},
        {"NcmCadSubPosic_6", AA0123NCM_SUBPOSIC_6, "COD_SUBPOSIC_5", 0},
        {"NcmCadSubPosicoes", AA0123NCM_SUBPOSICOES, "COD_POSICAO", 0},
        {"NcmCadItens", AA0124NCM_ITENS, "COD_SUBPOSIC_6", 0},
        {"NcmCadSubItens", AA0125NCM_SUBITENS, "COD_ITEM", 0},
    };
    // The index is not range-checked: n must be one of the eight enumerators.
    return listas[n];
}

// The seven readers of one row by its key (no reader of the single
// sub-position table).
const NivelNcm& PorChave(Nivel n) {
    // The row at index 5 is a filler. Without it ObtemNcmItem, which asks for index 6, would read
    // the sub-item row.
    static const NivelNcm leitores[] = {
        {"ObtemNcmSecao", AA0120NCM_SECOES, "CODIGO", 0},
        {"ObtemNcmCapitulo", AA0121NCM_CAPITULOS, "CODIGO", 0},
        {"ObtemNcmPosicao", AA0122NCM_POSICOES, "CODIGO", 0},
        {"ObtemNcmSubPosic_5", AA0123NCM_SUBPOSIC_5, "CODIGO", 0},
        {"ObtemNcmSubPosic_6", AA0123NCM_SUBPOSIC_6, "CODIGO", 0},
        {nullptr, AA0123NCM_SUBPOSICOES, nullptr, 0},
        {"ObtemNcmItem", AA0124NCM_ITENS, "CODIGO", 0},
        {"ObtemNcmSubItem", AA0125NCM_SUBITENS, "CODIGO", 0},
    };
    return leitores[n];
}

// The six readers of one row by the leading characters of an NCM text.
const NivelNcm& PeloNcm(Nivel n) {
    // Rows 0 and 5 are fillers. The other counts are the code lengths of the levels: "84713012" is
    // sought as "84", "8471", "84713", "847130" and "8471301", and in the sub-items as the whole
    // text.
    static const NivelNcm leitores[] = {
        {nullptr, AA0120NCM_SECOES, nullptr, 0},
        {"ObtemCapituloNcmPeloNcm", AA0121NCM_CAPITULOS, "COD_NCM", 2},
        {"ObtemPosicaoNcmPeloNcm", AA0122NCM_POSICOES, "COD_NCM", 4},
        {"ObtemSubPos5NcmPeloNcm", AA0123NCM_SUBPOSIC_5, "COD_NCM", 5},
        {"ObtemSubPos6NcmPeloNcm", AA0123NCM_SUBPOSIC_6, "COD_NCM", 6},
        {nullptr, AA0123NCM_SUBPOSICOES, nullptr, 0},
        {"ObtemItemNcmPeloNcm", AA0124NCM_ITENS, "COD_NCM", 7},
        {"ObtemSubItemNcmPeloNcm", AA0125NCM_SUBITENS, "COD_NCM", 0},
    };
    return leitores[n];
}

// The level list: every row of the table, or the children of one parent
// key; ordered by CODIGO unless the caller gives the columns.
ui::DataSource* ListaNivel(Tdmarquivosapl& m, const NivelNcm& n, const QString& codigo, const QString& ordem) {
    // The callback only writes the SELECT and its condition; the caller's order and the default
    // one go to Consulta separately, so no ORDER BY may be added inside it.
    return m.Consulta(
        OperacaoM(PrefixoNivel(n.nome)),
        [&](QStringList& l) {
            // For NcmCadItens with the key "12" the lines are the SELECT over the item table and
            // "WHERE COD_SUBPOSIC_6 = 12".
            l << QStringLiteral("SELECT * FROM ") + n.tabela;
            // Two cases leave the whole table: a level with no parent column, and a key that is
            // empty or only spaces. The blank test comes first so that InteiroSql is asked only
            // about a key that was really given.
            if (n.coluna && !codigo.trimmed().isEmpty())
                l << QStringLiteral("WHERE ") + QLatin1String(n.coluna) + QStringLiteral(" = ") + InteiroSql(codigo);
        },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

// Reads the first row the level's condition selects into a record; an empty
// record when there is none or when the key is empty (no SQL then). A key
// that is no whole number, like any failure, is shown with the statement
// under the reader's prefix and raised; the pooled query is given back on
// every path.
template <class R>
R LeNivelNcm(Tdmarquivosapl& m, const NivelNcm& n, const QString& valor) {
    // The same untouched record answers both a blank key and a search without rows, so the caller
    // cannot tell the two apart from the result.
    R r;
    if (valor.trimmed().isEmpty()) return r;
    // The key is converted inside the first callback and not before the call, which lets a bad key
    // be reported under this reader's own prefix.
    m.Leitura(
        OperacaoM(PrefixoNivel(n.nome)),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + n.tabela;
            const QString coluna = QStringLiteral("WHERE ") + QLatin1String(n.coluna) + QStringLiteral(" = ");
            // The column name picks the kind of comparison. CODIGO is a numeric key and goes in as
            // a bare number; any other column is taken as text and quoted. A reader by another
            // numeric column would need its own case here. In the text case a value shorter than
            // the count is used whole: "84" sought as a position is compared as "84".
            if (QLatin1String(n.coluna) == QLatin1String("CODIGO"))
                l << coluna + InteiroSql(valor);
            else
                l << coluna + Rotinasgerais::TrataStringFirebird(n.caracteres > 0 ? valor.left(n.caracteres) : valor);
        },
        [&](fb::Query& q) {
            // Only the first row is loaded. The statement has no ORDER BY, so if several rows
            // share a COD_NCM the database decides which one is returned.
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

}  // namespace

// ================================================================ level lists

ui::DataSource* Tdmarquivosapl::NcmCadSecoes(const QString& ordem) {
    // Sections are the top level, so an empty parent key is passed and the caller can choose only
    // the order.
    return ListaNivel(*this, Lista(Secao), QString(), ordem);
}
ui::DataSource* Tdmarquivosapl::NcmCadCapitulos(const QString& codigo, const QString& ordem) {
    // The key is the CODIGO of the parent section, not the chapter's own: "5" lists the chapters
    // whose COD_SECAO is 5.
    return ListaNivel(*this, Lista(Capitulo), codigo, ordem);
}
ui::DataSource* Tdmarquivosapl::NcmCadPosicoes(const QString& codigo, const QString& ordem) {
    return ListaNivel(*this, Lista(Posicao), codigo, ordem);
}
ui::DataSource* Tdmarquivosapl::NcmCadSubPosic_5(const QString& codigo, const QString& ordem) {
    // The five-digit level hangs from a position and is itself the parent of the six-digit one, so
    // its CODIGO is what NcmCadSubPosic_6 expects.
    return ListaNivel(*this, Lista(SubPosic5), codigo, ordem);
}
ui::DataSource* Tdmarquivosapl::NcmCadSubPosic_6(const QString& codigo, const QString& ordem) {
    return ListaNivel(*this, Lista(SubPosic6), codigo, ordem);
}
ui::DataSource* Tdmarquivosapl::NcmCadSubPosicoes(const QString& codigo, const QString& ordem) {
    // The single sub-position table hangs straight from the position, with no five-digit step
    // between them.
    return ListaNivel(*this, Lista(SubPosicoes), codigo, ordem);
}
ui::DataSource* Tdmarquivosapl::NcmCadItens(const QString& codigo, const QString& ordem) {
    // The parent key here is that of a six-digit sub-position.
    return ListaNivel(*this, Lista(Item), codigo, ordem);
}
ui::DataSource* Tdmarquivosapl::NcmCadSubItens(const QString& codigo, const QString& ordem) {
    return ListaNivel(*this, Lista(SubItem), codigo, ordem);
}

// ============================================================= readers by key

TInfNcmSecao Tdmarquivosapl::ObtemNcmSecao(const QString& codigo) {
    // Both chains end here, since a section is reached only by its key and has no reader by NCM
    // text.
    return LeNivelNcm<TInfNcmSecao>(*this, PorChave(Secao), codigo);
}
TInfNcmCapitulo Tdmarquivosapl::ObtemNcmCapitulo(const QString& codigo) {
    return LeNivelNcm<TInfNcmCapitulo>(*this, PorChave(Capitulo), codigo);
}
TInfNcmPosicao Tdmarquivosapl::ObtemNcmPosicao(const QString& codigo) {
    return LeNivelNcm<TInfNcmPosicao>(*this, PorChave(Posicao), codigo);
}
TCadNcmSubPosic_5 Tdmarquivosapl::ObtemNcmSubPosic_5(const QString& codigo) {
    return LeNivelNcm<TCadNcmSubPosic_5>(*this, PorChave(SubPosic5), codigo);
}
TCadNcmSubPosic_6 Tdmarquivosapl::ObtemNcmSubPosic_6(const QString& codigo) {
    return LeNivelNcm<TCadNcmSubPosic_6>(*this, PorChave(SubPosic6), codigo);
}
TInfNcmItem Tdmarquivosapl::ObtemNcmItem(const QString& codigo) {
    return LeNivelNcm<TInfNcmItem>(*this, PorChave(Item), codigo);
}
TInfNcmSubItem Tdmarquivosapl::ObtemNcmSubItem(const QString& codigo) {
    return LeNivelNcm<TInfNcmSubItem>(*this, PorChave(SubItem), codigo);
}

// ======================================================= readers by NCM text

TInfNcmSubItem Tdmarquivosapl::ObtemSubItemNcmPeloNcm(const QString& ncm) {
    // The text is compared exactly as given: nothing is trimmed or stripped, so it must be written
    // the way COD_NCM is stored.
    return LeNivelNcm<TInfNcmSubItem>(*this, PeloNcm(SubItem), ncm);
}
TInfNcmItem Tdmarquivosapl::ObtemItemNcmPeloNcm(const QString& ncm) {
    // Characters after the seventh are ignored, so all sub-items of one item lead to the same row.
    return LeNivelNcm<TInfNcmItem>(*this, PeloNcm(Item), ncm);
}
TCadNcmSubPosic_6 Tdmarquivosapl::ObtemSubPos6NcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TCadNcmSubPosic_6>(*this, PeloNcm(SubPosic6), ncm);
}
TCadNcmSubPosic_5 Tdmarquivosapl::ObtemSubPos5NcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TCadNcmSubPosic_5>(*this, PeloNcm(SubPosic5), ncm);
}
TInfNcmPosicao Tdmarquivosapl::ObtemPosicaoNcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TInfNcmPosicao>(*this, PeloNcm(Posicao), ncm);
}
TInfNcmCapitulo Tdmarquivosapl::ObtemCapituloNcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TInfNcmCapitulo>(*this, PeloNcm(Capitulo), ncm);
}

// ===================================================================== chains

TInfNcm Tdmarquivosapl::ObtemNcmCompleto(const QString& ncm) {
    // Six of the levels are looked up from the text itself, each on its own, so a level without a
    // row leaves its record empty and does not stop the others.
    TInfNcm r;
    r.CodNcm = ncm;
    r.SubItem = ObtemSubItemNcmPeloNcm(ncm);
    r.Item = ObtemItemNcmPeloNcm(ncm);
    r.SubPosic_6 = ObtemSubPos6NcmPeloNcm(ncm);
    r.SubPosic_5 = ObtemSubPos5NcmPeloNcm(ncm);
    r.Posicao = ObtemPosicaoNcmPeloNcm(ncm);
    r.Capitulo = ObtemCapituloNcmPeloNcm(ncm);
    // Must follow the chapter lookup: the section's key comes from the COD_SECAO of the chapter
    // just read.
    r.Secao = ObtemNcmSecao(QString::number(r.Capitulo.COD_SECAO));
    r.Encontrado = true;
    return r;
}

TInfNcm Tdmarquivosapl::ObtemNcmCompletoSubItem(const QString& codigo) {
    TInfNcm r;
    // Checked before anything is read, so that an unloaded structure is reported as such and not
    // as a code that was not found.
    if (TabelasNcmVazias().EstruturaVazia()) {
        // This call repeats the emptiness check itself, so the six lists are opened a second time
        // on this path.
        AvisaTabelasNcmVazias();
        return r;
    }
    if (codigo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("codigo de \"sub-ítem\" NCM (") + codigo +
                        QStringLiteral(") não encontrato nas tabelas estruturadas de NCM"));
        return r;
    }
    r.CodNcm = codigo;
    // From here the chain climbs by keys, not by NCM text. Each step takes the parent key out of
    // the record read just before it, so the order from sub-item up to section cannot be changed.
    // If the sub-item has COD_ITEM 40, the item with CODIGO 40 is read next, and its
    // COD_SUBPOSIC_6 leads on.
    r.SubItem = ObtemNcmSubItem(codigo);
    r.Item = ObtemNcmItem(QString::number(r.SubItem.COD_ITEM));
    r.SubPosic_6 = ObtemNcmSubPosic_6(QString::number(r.Item.COD_SUBPOSIC_6));
    r.SubPosic_5 = ObtemNcmSubPosic_5(QString::number(r.SubPosic_6.COD_SUBPOSIC_5));
    r.Posicao = ObtemNcmPosicao(QString::number(r.SubPosic_5.COD_POSICAO));
    r.Capitulo = ObtemNcmCapitulo(QString::number(r.Posicao.COD_CAPITULO));
    r.Secao = ObtemNcmSecao(QString::number(r.Capitulo.COD_SECAO));
    r.Encontrado = true;
    return r;
}

// Each of the six lists is opened without a parent key, so an answer is about the whole table. The
// separate five-digit and six-digit tables and the flat table are not looked at.
TInfTabNcmVazia Tdmarquivosapl::TabelasNcmVazias() {
    TInfTabNcmVazia r;
    const auto vazia = [this](ui::DataSource* ds) {
        // Has to be read before the query is given back on the next line, since the data set
        // belongs to it.
        const bool semLinhas = ds->DataSet()->Eof();
        // Each list opened here is released at once; otherwise every check would leave six queries
        // in use.
        FechaQueryGenerico(ds);
        return semLinhas ? 1 : 0;
    };
    // The flags are numbers: 1 for a table without rows, 0 for one that has some.
    r.SubItens = vazia(NcmCadSubItens(QString(), QString()));
    r.Itens = vazia(NcmCadItens(QString(), QString()));
    r.SubPosicoes = vazia(NcmCadSubPosicoes(QString(), QString()));
    r.Posicoes = vazia(NcmCadPosicoes(QString(), QString()));
    r.Capitulos = vazia(NcmCadCapitulos(QString(), QString()));
    r.Secoes = vazia(NcmCadSecoes(QString()));
    return r;
}

void Tdmarquivosapl::AvisaTabelasNcmVazias() {
    const TInfTabNcmVazia t = TabelasNcmVazias();
    // The record's own EstruturaVazia decides whether the user is told anything; the single flags
    // only choose the lines.
    if (!t.EstruturaVazia()) return;
    // Each flag is paired with its line, from the sub-item up to the section, which is also the
    // order shown.
    const std::pair<int, const char*> linhas[] = {
        {t.SubItens, "Tabela SubItem da Estrutura de Tabeças NCM Está vazia"},
        {t.Itens, "Tabela Item da Estrutura de Tabeças NCM Está vazia"},
        {t.SubPosicoes, "Tabela da Estrutura de Tabeças NCM Está SubPosicao vazia"},
        {t.Posicoes, "Tabela Posicao da Estrutura de Tabeças NCM Está vazia"},
        {t.Capitulos, "Tabela Capitulo da Estrutura de Tabeças NCM Está vazia"},
        {t.Secoes, "Tabela Secao da Estrutura de Tabeças NCM Está vazia"},
    };
    QStringList texto;
    // The literals contain accented letters, so they are read as UTF-8; a Latin-1 conversion would
    // garble them.
    for (const auto& [vazia, linha] : linhas)
        if (vazia) texto << QString::fromUtf8(linha);
    // All lines go into one dialog, so the user confirms once however many tables are empty.
    if (!texto.isEmpty()) ui::ShowMessage(texto.join(QLatin1Char('\n')));
}

// ============================================ codes of the flat single table

void Tdmarquivosapl::InfNcmTabUnica(TInfNcmCodigo& codigo) {
    // A text without digits has no chapter: nothing is looked up.
    if (codigo.CodCapitulo.isEmpty()) return;
    // This local type hides the enum of the same name within the method.
    struct Nivel {
        const QString& tabela;
        const QString& codigo;
        // Refers straight into the caller's record, which is why assigning through a const Nivel
        // still changes that record.
        QString& descricao;
        const char* naoAchou;
    };
    // Ordered from the shortest code to the longest, because the loop below stops at the first
    // level without a code. Sub-positions are sought in the single table, not in the five-digit
    // and six-digit ones.
    const Nivel niveis[] = {
        {AA0121NCM_CAPITULOS, codigo.CodCapitulo, codigo.DescCapitulo, "Capitulo não localizado"},
        {AA0122NCM_POSICOES, codigo.CodPosicao, codigo.DescPosicao, "Posicao não localizado"},
        {AA0123NCM_SUBPOSICOES, codigo.CodSubPosicao, codigo.DescSubPosicao, "Sub Posicao não localizado"},
        {AA0124NCM_ITENS, codigo.CodItem, codigo.DescItem, "Item não localizado"},
        {AA0125NCM_SUBITENS, codigo.CodSubItem, codigo.DescSubItem, "Sub Item não localizado"},
    };
    // Cleared before any lookup, so a record used twice does not keep old descriptions for levels
    // the new code does not reach.
    for (const Nivel& n : niveis) n.descricao.clear();
    // Each level by its code as the level rows keep it (COD_NCM, the
    // leading digits): the keys are generator numbers, not the codes.
    for (const Nivel& n : niveis) {
        // A code that stops at the sub-position has no item code, so the loop ends there. The item
        // and sub-item descriptions stay empty, which differs from a level that was sought and
        // missed: that one gets its "não localizado" text.
        if (n.codigo.isEmpty()) break;
        Leitura(
            OperacaoM(FormaC("InfNcmTabUnica")),
            [&](QStringList& l) {
                l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO, ") << QStringLiteral("A.DESCRICAO");
                l << QStringLiteral("FROM ") + n.tabela + QStringLiteral(" A");
                l << QStringLiteral("WHERE A.COD_NCM = ") + Rotinasgerais::TrataStringFirebird(n.codigo);
            },
            [&](fb::Query& q) {
                // A miss is written into the description and the loop goes on, so a missing
                // position does not prevent the sub-position from being described.
                n.descricao = q.Eof() ? QString::fromUtf8(n.naoAchou)
                                      : q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
            });
    }
}

// Builds and describes the code without showing a message of its own; ObtemNcmCodigo adds the
// dialogs on top of it.
TInfNcmCodigo Tdmarquivosapl::MontaNcmCodigo(const QString& ncm) {
    TInfNcmCodigo c(ncm);
    InfNcmTabUnica(c);
    return c;
}

TInfNcmCodigo Tdmarquivosapl::ObtemNcmCodigo(const QString& ncm) {
    const TInfNcmCodigo c = MontaNcmCodigo(ncm);
    // The record is returned in both cases, so a caller still has to test Ok() after the message.
    if (c.Ok())
        c.MostraDados();
    else
        ui::ShowMessage(QStringLiteral("NCM ") + ncm + QStringLiteral(" não localizado nas tabelas NCMs"));
    return c;
}

ui::DataSource* Tdmarquivosapl::NcmTabUnica(const QString& ordem, TInfItemFiltro filtro) {
    return Consulta(
        OperacaoM(FormaC("NcmTabUnica")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA0129NCM_CADNCM;
            // A filter that is not valid adds no condition, and the whole flat table is listed.
            if (filtro.Valido()) l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
        },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

// =========================================================== joined listings

namespace {

// One joined listing: its name, the failure prefix, the lines after the
// column list and the default order line (empty: none, and no order text is
// taken either when ordena is false).
struct Juncao {
    QString tabela;
    const char* alias;
    // Goes into the ON clause as raw SQL. It may name only its own alias and those that come
    // earlier in the list.
    QString condicao;
};

// Writes the main table first and then two lines for each join, in the order given. That order
// matters because later conditions refer to aliases introduced by earlier joins.
void Junta(QStringList& l, const QString& de, const char* alias, std::initializer_list<Juncao> juncoes) {
    l << Tabela(de, alias);
    // The join helper is called with its namespace because this function has the same name and
    // would hide it here.
    for (const Juncao& j : juncoes)
        l << aplformas::Junta(j.tabela, j.alias) << QStringLiteral("    ON ( ") + j.condicao + QStringLiteral(" )");
}

QStringList Itens(std::initializer_list<const char*> itens) {
    QStringList r;
    // Read as Latin-1, so the column texts must stay plain ASCII.
    for (const char* i : itens) r << QLatin1String(i);
    return r;
}

}  // namespace

ui::DataSource* Tdmarquivosapl::CsSubItensNcms(const QString& /*filtro*/, const QString& ordem) {
    return Consulta(
        OperacaoM(FormaC("CsSubItensNcms")),
        [&](QStringList& l) {
            // The seven tables share column names such as COD_NCM and DESCRICAO, so these are
            // renamed per level; without that a field could not be found by name without
            // ambiguity.
            Selecao(l, Itens({"A.COD_NCM COD_NCM_SUBITEM", "G.DESCRICAO DESCR_SECAO", "F.DESCRICAO DESCR_CAPITULO",
                              "E.DESCRICAO DESCR_POSICAO", "D.DESCRICAO DESCR_SUBPOSICAO_5",
                              "C.DESCRICAO DESCR_SUBPOSICAO_6", "B.DESCRICAO DESCR_ITEM", "A.DESCRICAO DESCR_SUB_ITEM",
                              "F.COD_NCM COD_NCM_CAPITULO", "E.COD_NCM COD_NCM_POSICAO", "D.COD_NCM COD_NCM_SUBPOS_5",
                              "C.COD_NCM COD_NCM_SUBPOS_6", "B.COD_NCM COD_NCM_ITEM", "A.CODIGO", "A.COD_ITEM",
                              "G.ABREVIADO", "G.CAPITULO_INI", "G.CAPITULO_FIM", "B.COD_SUBPOSIC_6", "C.COD_SUBPOSIC_5",
                              "D.COD_POSICAO", "E.COD_CAPITULO", "F.COD_SECAO"}));
            // Each join uses the parent key of the table joined just before it, climbing from the
            // sub-item to the section through the separate six-digit and five-digit tables.
            Junta(l, AA0125NCM_SUBITENS, "A",
                  {{AA0124NCM_ITENS, "B", QStringLiteral("B.CODIGO = A.COD_ITEM")},
                   {AA0123NCM_SUBPOSIC_6, "C", QStringLiteral("C.CODIGO = B.COD_SUBPOSIC_6")},
                   {AA0123NCM_SUBPOSIC_5, "D", QStringLiteral("D.CODIGO = C.COD_SUBPOSIC_5")},
                   {AA0122NCM_POSICOES, "E", QStringLiteral("E.CODIGO = D.COD_POSICAO")},
                   {AA0121NCM_CAPITULOS, "F", QStringLiteral("F.CODIGO = E.COD_CAPITULO")},
                   {AA0120NCM_SECOES, "G", QStringLiteral("G.CODIGO = F.COD_SECAO")}});
        },
        ordem, QStringLiteral("ORDER BY A.COD_NCM"));
}

ui::DataSource* Tdmarquivosapl::CsUnifTabelasNcm(const QString& ordem) {
    return Consulta(
        OperacaoM(FormaC("CsUnifTabelasNcm")),
        [](QStringList& l) { l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM REUNE_NCM"); },
        ordem, QStringLiteral("ORDER BY COD_NCM"));
}

ui::DataSource* Tdmarquivosapl::CsViewReuneNcms(const QString& prefixo, const QString& ordem) {
    return Consulta(
        OperacaoM(FormaC("CsViewReuneNcms")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM REUNE_NCM");
            // The prefix "8471" becomes LIKE '8471%' and keeps every code that starts with it; an
            // empty prefix keeps all rows. No default order is given below, so without an order
            // from the caller the row order is up to the database.
            if (!prefixo.isEmpty())
                l << QStringLiteral("WHERE COD_NCM LIKE ") + Rotinasgerais::TrataStringFirebird(prefixo + QLatin1Char('%'));
        },
        ordem, QString());
}

ui::DataSource* Tdmarquivosapl::CsComparaNcmUnicoComSubpos(const QString& digitos, const QString& ordem) {
    return Consulta(
        OperacaoM(FormaD("CsComparaNcmUnicoComSubpos")),
        [&](QStringList& l) {
            Selecao(l, Itens({"A.CODIGO", "A.DESCRICAO", "B.CODIGO COD_POSICAO", "C.CODIGO COD_CAPITULO",
                              "B.COD_NCM COD_NCM_POSICAO", "C.COD_NCM COD_NCM_CAPITULO", "B.DESCRICAO DESCR__POSICAO",
                              "C.DESCRICAO DESCR__CAPITULO"}));
            // The position whose key the code's first four characters name,
            // read as a number only when they are digits: a code with a
            // letter there is listed without position.
            Junta(l, AA0129NCM_CADNCM, "A",
                  {{AA0122NCM_POSICOES, "B",
                    QStringLiteral("B.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("LEFT( A.CODIGO, 4 )"))},
                   {AA0121NCM_CAPITULOS, "C", QStringLiteral("C.CODIGO = B.COD_CAPITULO")}});
            // A blank length lists codes of every size.
            if (!digitos.trimmed().isEmpty()) {
                // Converted once, and the checked text is used both for the test and in the SQL.
                const QString n = InteiroSql(digitos);
                // Zero or a negative number switches the filter off. With "8" only codes of eight
                // bytes remain, which for digits means eight characters.
                if (n.toLongLong() > 0) l << QStringLiteral("WHERE OCTET_LENGTH( A.CODIGO ) = ") + n;
            }
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsNcmSubPosQteDig(const QString& /*digitos*/, const QString& ordem) {
    return Consulta(
        OperacaoM(FormaD("CsNcmSubPosQteDig")),
        [&](QStringList& l) {
            Selecao(l, Itens({"A.CODIGO", "A.COD_POSICAO", "A.COD_NCM", "A.DESCRICAO", "B.COD_CAPITULO",
                              "B.COD_NCM NCM_POSICAO", "B.DESCRICAO DESCR_POSICAO", "C.COD_SECAO",
                              "C.COD_NCM NCM_CAPITULO", "C.DESCRICAO DESCR_CAPITULO", "D.ABREVIADO",
                              "D.DESCRICAO DESCR_SECAO", "D.CAPITULO_INI", "D.CAPITULO_FIM"}));
            // Climbs by keys from the single sub-position table to position, chapter and section,
            // with no five-digit step.
            Junta(l, AA0123NCM_SUBPOSICOES, "A",
                  {{AA0122NCM_POSICOES, "B", QStringLiteral("B.CODIGO = A.COD_POSICAO")},
                   {AA0121NCM_CAPITULOS, "C", QStringLiteral("C.CODIGO = B.COD_CAPITULO")},
                   {AA0120NCM_SECOES, "D", QStringLiteral("D.CODIGO = C.COD_SECAO")}});
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsBaseMontaNcmItens(const QString& /*ordem*/) {
    consulta::Operacao op = OperacaoM(QStringLiteral("erro rotina dmarquivos::CsBaseMontaNcmItens:"));
    // The operation is built as a named object here because this field has to be set before
    // Consulta receives it.
    op.salva = {QStringLiteral("CsBaseMontaNcmItens.txt"), consulta::Pasta::Tmp, true};
    return Consulta(op, [&](QStringList& l) {
        Selecao(l, Itens({"A.CODIGO", "A.DESCRICAO", "B.CODIGO COD_SUBPOSIC_6", "B.COD_NCM COD_NCM_SUBPOSICAO",
                          "B.DESCRICAO DESCR__SUBPOSICAO"}));
        // Matched by NCM text, not by key: the flat code "8471301" is paired with the sub-position
        // whose COD_NCM is "847130". The condition below limits the list to codes of seven
        // characters.
        Junta(l, AA0129NCM_CADNCM, "A", {{AA0123NCM_SUBPOSICOES, "B", QStringLiteral("B.COD_NCM = LEFT( A.CODIGO, 6 )")}});
        l << QStringLiteral("WHERE OCTET_LENGTH( A.CODIGO ) = 7");
    });
}

ui::DataSource* Tdmarquivosapl::CsItensNcmTodos(const QString& ordem) {
    return Consulta(
        OperacaoM(FormaD("CsItensNcmTodos")),
        [&](QStringList& l) {
            Selecao(l, Itens({"A.CODIGO", "A.COD_SUBPOSIC_6", "A.COD_NCM", "A.DESCRICAO", "B.COD_NCM CAD_NCM_SUBPOSIC",
                              "B.DESCRICAO DESCR_SUBPOSICOES", "C.COD_NCM CAD_NCM_POSICOES",
                              "C.DESCRICAO DESCR_POSICOES", "D.COD_NCM CAD_NCM_CAPITULOS",
                              "D.DESCRICAO DESCR_CAPITULOS", "E.ABREVIADO", "E.DESCRICAO DESCR_SECOES",
                              "E.CAPITULO_INI", "E.CAPITULO_FIM", "B.CODIGO", "B.COD_POSICAO", "C.CODIGO",
                              "C.COD_CAPITULO", "D.CODIGO", "D.COD_SECAO", "E.CODIGO"}));
            Junta(l, AA0124NCM_ITENS, "A",
                  {{AA0123NCM_SUBPOSICOES, "B", QStringLiteral("B.CODIGO = A.COD_SUBPOSIC_6")},
                   {AA0122NCM_POSICOES, "C", QStringLiteral("C.CODIGO = B.COD_POSICAO")},
                   {AA0121NCM_CAPITULOS, "D", QStringLiteral("D.CODIGO = C.COD_CAPITULO")},
                   {AA0120NCM_SECOES, "E", QStringLiteral("E.CODIGO = D.COD_SECAO")}});
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsNcmSubItensSemItem(const QString& /*ordem*/) {
    return Consulta(OperacaoM(FormaD("CsNcmSubItensSemItem")), [&](QStringList& l) {
        Selecao(l, Itens({"A.CODIGO", "A.DESCRICAO", "LEFT(A.CODIGO, 6 ) CODIGO_6", "LEFT(A.CODIGO, 7 ) CODIGO_7",
                          "B.CODIGO COD_EM_SUBITEM", "B.COD_NCM COD_NCM_SUBITEM", "B.DESCRICAO DESCR__SUBITEM",
                          "C.CODIGO COD_EM_ITEM", "C.COD_NCM COD_NCM_ITEM", "C.DESCRICAO DESCR_EM_ITEM",
                          "D.CODIGO COD_EM_SUBPOS6", "D.COD_NCM COD_NCM_SUBPOS6", "D.DESCRICAO DESCR_EM_SUBPOS6",
                          "E.CODIGO COD_EM_SUBPOS_5", "E.COD_NCM COD_NCM_SUBPOS_5", "E.DESCRICAO DESCR_EM_SUBPOS_5",
                          "F.CODIGO COD_EM_POSICAO", "F.COD_NCM COD_NCM_POSICAO", "F.DESCRICAO DESCR_EM_POSICAO"}));
        // Every level is matched directly to the flat code by its leading characters, not through
        // the level below it. For "84713012" the texts sought are "84713012", "8471301", "847130",
        // "84713" and "8471". The single sub-position table is joined twice, as D for six
        // characters and as E for five.
        Junta(l, AA0129NCM_CADNCM, "A",
              {{AA0125NCM_SUBITENS, "B", QStringLiteral("B.COD_NCM = LEFT( A.CODIGO, 8 )")},
               {AA0124NCM_ITENS, "C", QStringLiteral("C.COD_NCM = LEFT( A.CODIGO, 7 )")},
               {AA0123NCM_SUBPOSICOES, "D", QStringLiteral("D.COD_NCM = LEFT( A.CODIGO, 6 )")},
               {AA0123NCM_SUBPOSICOES, "E", QStringLiteral("E.COD_NCM = LEFT( A.CODIGO, 5 )")},
               {AA0122NCM_POSICOES, "F", QStringLiteral("F.COD_NCM = LEFT( A.CODIGO, 4 )")}});
        l << QStringLiteral("WHERE OCTET_LENGTH( A.CODIGO ) = 8");
    });
}

ui::DataSource* Tdmarquivosapl::CsNcmSubItensTodos(const QString& ordem) {
    return Consulta(
        OperacaoM(FormaD("CsNcmSubItensTodos")),
        [&](QStringList& l) {
            Selecao(l, Itens({"A.CODIGO", "A.COD_ITEM", "A.COD_NCM", "A.DESCRICAO", "B.COD_SUBPOSIC_6",
                              "B.COD_NCM COD_NCM_ITEM", "B.DESCRICAO DESCR_ITEM", "C.COD_POSICAO",
                              "C.COD_NCM COD_NCM_SUBPOS", "C.DESCRICAO DESCR_SUBPOS", "D.COD_CAPITULO",
                              "D.COD_NCM COD_NCM_POSIC", "D.DESCRICAO DESCR_POSICAO", "E.COD_SECAO",
                              "E.COD_NCM COD_NCM_CAPITULO", "E.DESCRICAO DESCR_CAPITULO", "F.ABREVIADO",
                              "F.DESCRICAO", "F.CAPITULO_INI", "F.CAPITULO_FIM"}));
            Junta(l, AA0125NCM_SUBITENS, "A",
                  {{AA0124NCM_ITENS, "B", QStringLiteral("B.CODIGO = A.COD_ITEM")},
                   {AA0123NCM_SUBPOSICOES, "C", QStringLiteral("C.CODIGO = B.COD_SUBPOSIC_6")},
                   {AA0122NCM_POSICOES, "D", QStringLiteral("D.CODIGO = C.COD_POSICAO")},
                   {AA0121NCM_CAPITULOS, "E", QStringLiteral("E.CODIGO = D.COD_CAPITULO")},
                   {AA0120NCM_SECOES, "F", QStringLiteral("F.CODIGO = E.COD_SECAO")}});
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// ============================================ checks of the sub-position pages

bool Tdmarquivosapl::NcmSubPosNaoCadastrada(const QString& codigo) {
    // The code as the single sub-position table keeps it (COD_NCM): its keys
    // are generator numbers, so a code already there is found again.
    return !Existe(OperacaoM(FormaD("NcmSubPosNaoCadastrada")), [&](QStringList& l) {
        // Existe answers whether a row came back and the result is negated, so true means the code
        // is still free.
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AA0123NCM_SUBPOSICOES;
        l << QStringLiteral("WHERE COD_NCM = ") + Rotinasgerais::TrataStringFirebird(codigo);
    });
}

// Takes the CODIGO of the five-digit row, not its NCM digits, because the children point to it by
// key.
bool Tdmarquivosapl::NcmSubPos_5TemRegSubPos_6(const QString& codigo) {
    return Existe(OperacaoM(FormaA("NcmSubPos_5TemRegSubPos_6")), [&](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO FROM ") + AA0123NCM_SUBPOSIC_6;
        l << QStringLiteral("WHERE COD_SUBPOSIC_5 = ") + InteiroSql(codigo);
    });
}

// Same check one level down: the items point to the six-digit row through its CODIGO.
bool Tdmarquivosapl::NcmSubPos_6TemItens(const QString& codigo) {
    return Existe(OperacaoM(FormaA("NcmSubPos_6TemItens")), [&](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO FROM ") + AA0124NCM_ITENS;
        l << QStringLiteral("WHERE COD_SUBPOSIC_6 = ") + InteiroSql(codigo);
    });
}

// Nonzero means the row still has six-digit children and 0 that none were found. It only reports;
// refusing the deletion is up to the caller.
int Tdmarquivosapl::MotivoNaoExcluirNcmSubPos_5(const QString& codigo) {
    return NcmSubPos_5TemRegSubPos_6(codigo) ? 1 : 0;
}

int Tdmarquivosapl::MotivoNaoExcluirNcmSubPos_6(const QString& codigo) {
    // 1 while items still point to this sub-position, 0 otherwise.
    return NcmSubPos_6TemItens(codigo) ? 1 : 0;
}

// ================================================================= emptying

void Tdmarquivosapl::AcertaGenerator(const QString& tabela, qint64 valor) {
    // Run and committed at once; a failure is shown with the command and
    // raised as every command of the module is.
    if (!db_) throw consulta::ErroConsulta(QStringLiteral("módulo de consultas da aplicação sem conexão"));
    // The generator's name is derived from the table's name in the connected database, which is
    // why the connection is tested first. After a reset to 0, the next value taken in steps of one
    // is 1.
    EnviaComandoDb(QStringLiteral("SET GENERATOR ") +
                   Rotinasfirebird::NomeGenerator(consulta::TabelaDoBanco(*db_, tabela)) + QStringLiteral(" TO ") +
                   QString::number(valor));
}

bool Tdmarquivosapl::ApagaTodosItensNcm() {
    ui::ShowMessage(QStringLiteral("CUIDADO!!!"));
    // Two separate confirmations are asked, and a refusal of either returns false before any row
    // is touched.
    if (!Rotinasgerais::Pergunta(QStringLiteral("Esta rotina eliminará todos os ítens NCM. É isso Mesmo"))) return false;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Apagar todos os ítens NCM"))) return false;
    EnviaComandosDbUnidade({QStringLiteral("DELETE FROM ") + AA0124NCM_ITENS});
    // Reached only when the delete succeeded, since a failure raises. Resetting it earlier could
    // hand out keys that remaining rows still use.
    AcertaGenerator(AA0124NCM_ITENS, 0);
    return true;
}

// Asks for no confirmation, unlike ApagaTodosItensNcm, so the caller has to obtain it beforehand.
void Tdmarquivosapl::EsvaziaTabelasNcm() {
    // The single sub-position table keeps its rows.
    const QStringList tabelas{AA0120NCM_SECOES,     AA0121NCM_CAPITULOS, AA0122NCM_POSICOES, AA0123NCM_SUBPOSIC_5,
                              AA0123NCM_SUBPOSIC_6, AA0124NCM_ITENS,     AA0125NCM_SUBITENS, AA0129NCM_CADNCM};
    // Every table or none: the deletes are one unit of work, and the
    // generators go back to 0 only once all of them succeeded.
    QStringList comandos;
    // One DELETE without a condition for each of the eight tables, collected first so that they
    // can be sent together.
    for (const QString& t : tabelas) comandos << QStringLiteral("DELETE FROM ") + t;
    EnviaComandosDbUnidade(comandos);
    // Each reset is its own command, committed at once and outside the unit above.
    for (const QString& t : tabelas) AcertaGenerator(t, 0);
}
