// The audit query window's presumed-credit page: the entry items of total
// anticipation with their emitter's regime and the interstate rate of the
// emitter's UF. The selected items receive the rate and the credit it gives
// on their credit base, or lose both; either action writes all the selected
// items or none.

#include "audit/TFrConsultas.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/query/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <limits>
#include <vector>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The methods below reach the data module through this check, so a window used before the module
// is created ends in a readable error and not in a null dereference.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw Rotinasgerais::Erro(S("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

// Put before the text of any error caught while the credits are written or removed. The names in
// them follow the object names of the two buttons, Button32 and Button33, not the methods that use
// them.
const QString kErroAtribui = S("ERRO ROTINA TFrConsultas::Button32Click: \n");
const QString kErroDesatribui = S("ERRO ROTINA TFrConsultas::Button33Click: \n");

// The rate (percent, four places) times the base (cents) times 0,01, in
// cents rounded half away from zero: 17 x 0,50 x 0,01 = 0,085 gives 0,09.
fb::Decimal CreditoEmCentavos(fb::Decimal aliquota, fb::Decimal base) {
    // Scale -4 times scale -2 is scale -6; the 0,01 and the cents leave six
    // places to drop.
    __int128 p = __int128(aliquota.rescaled(-4).value) * base.rescaled(-2).value;
    // The sign is taken off before the division so that one rounding rule serves both signs:
    // -0,085 gives -0,09 just as 0,085 gives 0,09. It goes back on in the return.
    const bool negativo = p < 0;
    if (negativo) p = -p;
    constexpr int64_t divisor = 1000000;
    // Traced for 17 x 0,50: 170000 times 50 is 8500000, so q is 8 and the remainder 500000. Twice
    // the remainder reaches the divisor, the tie goes up and the result is 9 cents.
    __int128 q = p / divisor;
    if ((p % divisor) * 2 >= divisor) ++q;
    // The product is kept in 128 bits, so a result too big for the 64-bit amount is seen here,
    // before the narrowing below could change its value.
    if (q > __int128(std::numeric_limits<int64_t>::max()))
        throw Rotinasgerais::Erro(S("crédito presumido fora do limite"));
    return fb::Decimal{int64_t(negativo ? -q : q), -2};
}

// One selected item, checked and computed before anything is written.
struct Credito {
    // Key of the item, bound to CODIGO in the UPDATE's WHERE.
    int64_t codigo;
    // Percent at scale -4, already rescaled: 17 % is held as 170000.
    fb::Decimal aliquota;
    // The credit in cents, as CreditoEmCentavos returns it.
    fb::Decimal valor;
};

// The selected rows' items with their rate and value, in the order of the
// selection. A row whose rate is missing (its emitter's UF has none) or not
// a number stops the whole list with a text naming the item.
std::vector<Credito> CreditosDasLinhas(const fb::Query& q, const QList<int>& marcadas) {
    // Any throw in the loop discards the whole list. The caller builds it before opening the unit
    // of writes, which is what makes the words about no credit having been written true.
    std::vector<Credito> r;
    r.reserve(size_t(marcadas.size()));
    for (int b : marcadas) {
        const fb::Field codigo = q.FieldOfBookmark(b, S("CODIGO"));
        const fb::Field taxa = q.FieldOfBookmark(b, S("ALIQUOTA_INTER"));
        const QString nome = codigo.AsString();
        if (codigo.IsNull())
            throw Rotinasgerais::Erro(S("linha selecionada sem código de ítem; nenhum crédito foi gravado"));
        const QString uf = q.FieldOfBookmark(b, S("END_UF")).AsString();
        // A missing rate is told apart from a malformed one, because here the message can name the
        // UF that has no rate. Text made only of blanks counts as missing.
        if (taxa.IsNull() || taxa.AsString().trimmed().isEmpty())
            throw Rotinasgerais::Erro(S("ítem ") + nome + S(": a UF do emitente (") + uf +
                                      S(") não tem alíquota interestadual; nenhum crédito foi gravado"));
        fb::Decimal aliquota;
        // The conversion error alone would not say which item is at fault; the catch adds the
        // item's code and the text that was read. Rescaling is inside the try too, so a failure
        // there gets the same message.
        try {
            aliquota = taxa.AsDecimal().rescaled(-4);
        } catch (const std::exception& e) {
            throw Rotinasgerais::Erro(S("ítem ") + nome + S(": alíquota interestadual '") + taxa.AsString() +
                                      S("' não é um número (") + consulta::TextoDoErro(e) +
                                      S("); nenhum crédito foi gravado"));
        }
        const fb::Decimal base = q.FieldOfBookmark(b, S("CREDICMS_BC")).AsDecimal();
        r.push_back({codigo.AsInt64(), aliquota, CreditoEmCentavos(aliquota, base)});
    }
    return r;
}

}  // namespace

// The page must already hold its grid, which is found by object name; when there is none, only the
// multiple selection is skipped. Both credit actions work on the grid's selected rows, so without
// multiple selection they could not take several items at once.
void TFrConsultas::ConstroiCreditoPresumido(QWidget* pagina, QHBoxLayout* topo, QHBoxLayout* botoes) {
    if (auto* grade = pagina->findChild<ui::DBGrid*>(S("DBGridCreditoPresumido"))) grade->setMultiSelect(true);
    auto* grupo = new QGroupBox(S(" DEFINE REGIMES TRIBUTÁRIOS "), pagina);
    grupo->setObjectName(S("GroupBoxRegimes"));
    auto* lg = new QHBoxLayout(grupo);
    ComboRegimes = new QComboBox(grupo);
    ComboRegimes->setObjectName(S("ComboRegimes"));
    BtDefineRegime = inicial::Botao(grupo, S("BtDefineRegime"), S("Define Reg.Tributário"));
    lg->addWidget(ComboRegimes, 1);
    lg->addWidget(BtDefineRegime);
    topo->addWidget(grupo);
    BtAtribuiCredito = inicial::Botao(pagina, S("Button32"), S("Atribui Crédito Presumido"));
    BtDesatribuiCredito = inicial::Botao(pagina, S("Button33"), S("Desatribui Crédito Presumido"));
    botoes->addWidget(BtAtribuiCredito);
    botoes->addWidget(BtDesatribuiCredito);
    // The three handlers run inside janela::Protege. The counts returned by the two credit
    // handlers are dropped here; they serve only code that calls the methods directly.
    connect(BtDefineRegime, &QPushButton::clicked, this, [this] { janela::Protege([this] { DefineRegimeTributarioClick(); }); });
    connect(BtAtribuiCredito, &QPushButton::clicked, this, [this] { janela::Protege([this] { AtribuiCreditoPresumidoClick(); }); });
    connect(BtDesatribuiCredito, &QPushButton::clicked, this,
            [this] { janela::Protege([this] { DesatribuiCreditoPresumidoClick(); }); });
}

// Returns the CODIGO of the row the grid stands on when the window closes with OK, and 0 when it
// is cancelled or there is no such row.
int TFrConsultas::SelecionaItensAntTotRegTrib() {
    Preenche(CreditoPresumido);
    ComboRegimes->clear();
    // The combo's position is the regime's index: DefineRegimeTributarioClick hands currentIndex
    // back to TextoRegimeApuracao. The entries must stay in the order 0 to 3.
    for (int i = 0; i < 4; ++i) ComboRegimes->addItem(text::TextoParaJanela(Geralbrevanton::TextoRegimeApuracao(i)));
    ComboRegimes->setCurrentIndex(-1);
    int codigo = 0;
    if (Mostra() == QDialog::Accepted) {
        fb::Query* q = Grade(CreditoPresumido)->dataSource() ? Grade(CreditoPresumido)->DataSet() : nullptr;
        if (q && q->Active() && !q->IsEmpty() && !q->Eof()) codigo = int(q->FieldByName(S("CODIGO")).AsInteger());
    }
    // Released only after the code has been read, since q comes from the grid's own data source.
    Modulo().LiberaGrade(Grade(CreditoPresumido));
    return codigo;
}

int TFrConsultas::AtribuiCreditoPresumidoClick() {
    ui::DBGrid* grade = Grade(CreditoPresumido);
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Bookmarks of the marked rows; CreditosDasLinhas reads the fields through them, in this same
    // order.
    const QList<int> marcadas = q ? grade->SelectedRows() : QList<int>();
    if (marcadas.isEmpty()) {
        ui::ShowMessage(S("nenhuma linha selecionada"));
        return 0;
    }
    const QString lista = Rotinasfirebird::FiltroLinhasGrid(grade, S("CODIGO"));
    if (!Rotinasgerais::Pergunta(S("Define crédito presumido para (") + lista + S(")"))) return 0;
    Tdmarquivos& dm = Modulo();
    int n = 0;
    try {
        // Every rate and value is worked out before the first UPDATE, so a bad item found last
        // still leaves the table untouched.
        const std::vector<Credito> creditos = CreditosDasLinhas(*q, marcadas);
        ListaComandos = {S("UPDATE ") + Geralbrevanton::AUD_ENT001_ITENS, S("SET"), S("ALIQCRED_PRESUM = :ALIQCRED_PRESUM,"),
                         S("VLRCRED_PRESUM = :VLRCRED_PRESUM"), S("WHERE CODIGO = :CODIGO")};
        // All the updates run inside one unit. An exception on any item leaves the lambda and
        // reaches the catch below, so the count is never returned for a partial run.
        dm.Unidade([&] {
            fb::Query& c = dm.ibsql();
            c.Close();
            c.SQL() = ListaComandos;
            // Prepared once and run once for each item with new parameters, because each item has
            // its own rate and value.
            c.Prepare();
            for (const Credito& cr : creditos) {
                c.ParamByName(S("ALIQCRED_PRESUM")).setAsDecimal(cr.aliquota);
                c.ParamByName(S("VLRCRED_PRESUM")).setAsDecimal(cr.valor);
                c.ParamByName(S("CODIGO")).setAsInteger(cr.codigo);
                n += c.ExecSQL();
            }
            c.Close();
        });
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(kErroAtribui + consulta::TextoDoErro(e));
    }
    // Reached only after a successful write, so that the grid shows the new values. On an error
    // the grid keeps its rows as they were.
    Preenche(CreditoPresumido);
    return n;
}

// Unlike the assignment, every item gets the same NULLs, so no rate is read or checked: an item
// whose UF has no rate can still lose its credit.
int TFrConsultas::DesatribuiCreditoPresumidoClick() {
    ui::DBGrid* grade = Grade(CreditoPresumido);
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || grade->SelectedRows().isEmpty()) {
        ui::ShowMessage(S("nenhuma linha selecionada"));
        return 0;
    }
    QStringList chaves;
    // Gives the text for the question and, in chaves, the keys themselves. The statement below
    // uses those keys, so what the user confirms and what is changed come from the same selection.
    const QString lista = Rotinasfirebird::MontaFiltroLinhasGrid(grade, S("CODIGO"), chaves);
    if (!Rotinasgerais::Pergunta(S("Retira crédito presumido de (") + lista + S(")"))) return 0;
    Tdmarquivos& dm = Modulo();
    // MarcaChaves holds the place of the key list inside IN( ). AplicaListaChavesEmBlocos receives
    // the joined text together with the keys and runs it in blocks.
    ListaComandos = {S("UPDATE ") + Geralbrevanton::AUD_ENT001_ITENS, S("SET"), S("ALIQCRED_PRESUM = NULL,"), S("VLRCRED_PRESUM = NULL"),
                     S("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + S(" )")};
    int n = 0;
    try {
        dm.Unidade([&] {
            n = Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), ListaComandos.join(QLatin1Char('\n')), chaves);
        });
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(kErroDesatribui + consulta::TextoDoErro(e));
    }
    Preenche(CreditoPresumido);
    return n;
}

void TFrConsultas::DefineRegimeTributarioClick() {
    const QString lista = Rotinasfirebird::FiltroLinhasGrid(Grade(CreditoPresumido), S("REMETENTE"));
    const int indice = ComboRegimes->currentIndex();
    if (!Rotinasgerais::Pergunta(S("altera regime tributário de (") + lista + S(") para ") + QString::number(indice) +
                                 S(" - ") + Geralbrevanton::TextoRegimeApuracao(indice)))
        return;
    Geralbrevanton::RotinaEmElaboracao();
}
