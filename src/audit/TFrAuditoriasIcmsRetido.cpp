// "ICMS RETIDO PELO FORNECEDOR" of the workbench's anticipation tab.

#include "audit/TFrAuditoriasIcmsRetido.h"
#include "text/TextoNaJanela.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "audit/PaginasBancada.h"
#include "audit/TFrConsultas.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEnt.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

using bancada::Botao;
using Rotinasgerais::Erro;

// Table that Grava updates. Button255Click also puts this name into the command text it shows for
// confirmation, so the two stay the same.
const QString kItens = Geralbrevanton::AUD_ENT001_ITENS;

// The admitted retention of an item: the retained amount when it is neither
// NULL nor 0, else the amount for the destination likewise, else the ST
// amount (NULL when that is NULL too).
const QString kAdmitido = QStringLiteral(
    "VRET_ADMITIDA = CASE WHEN COALESCE( VICMSSTRET, 0 ) <> 0 THEN VICMSSTRET "
    "WHEN COALESCE( VICMSSTDEST, 0 ) <> 0 THEN VICMSSTDEST ELSE VICMSST END");

// Runs acao; a failure comes back under the handler's name.
void ComPrefixo(const char* handler, const std::function<void()>& acao) {
    // Only exceptions derived from std::exception are renamed; anything else passes through
    // unchanged. A failure "X" in Button161Click reaches the user as "ERRO ROTINA
    // TFrAuditorias::Button161Click: X".
    try {
        acao();
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::") + QLatin1String(handler) + QStringLiteral(": ") +
                   QString::fromUtf8(e.what()));
    }
}

// A typed amount, read strictly: not blank, a number, not negative.
QString ValorAdmitido(const QString& texto, fb::Decimal& lido) {
    // lido.value holds the amount in cents. The caller uses lido for the question it shows and the
    // returned text for the SQL, so both come from the same reading.
    lido = Rotinasgerais::ValidaValorDigitado(QStringLiteral("VALOR"), texto, 2);
    // This must come before the padding below, which treats every character as a digit: -5 cents
    // would turn into "0.-5".
    if (lido.value < 0)
        throw Erro(QStringLiteral("VALOR INVÁLIDO no campo VALOR: '") + texto + QStringLiteral("' (não pode ser negativo)"));
    // Works on the digits rather than on a double, so no cent is lost and the separator is a point
    // whatever the locale. At least three digits are needed to leave one before the point.
    QString s = QString::number(lido.value);
    while (s.size() < 3) s.prepend(QLatin1Char('0'));
    // 1700 cents give "17.00"; 5 cents are padded to "005" and give "0.05".
    return s.left(s.size() - 2) + QLatin1Char('.') + s.right(2);
}

// A column's sum in cents, exactly.
int64_t Centavos(const fb::Field& f) { return f.IsNull() ? 0 : f.AsDecimal().rescaled(-2).value; }

// Builds one total box inside l and hands back two pointers: the box as the result, for its title,
// and the label through valor, for its amount. MostraIcmsRetidoFornecedor rewrites both on each
// reading, so the title and the "0,00" given here last only until the first one. Qt frees both
// with pai.
QGroupBox* Total(QWidget* pai, QLayout* l, const char* nome, const QString& titulo, QLabel*& valor) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* gl = new QHBoxLayout(g);
    valor = new QLabel(QStringLiteral("0,00"), g);
    valor->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Valor"));
    gl->addWidget(valor);
    l->addWidget(g);
    return g;
}

}  // namespace

// Builds the page and connects its controls, but reads no data: the grid stays without a source
// until Abre or one of the filters calls MostraIcmsRetidoFornecedor. The window is the QObject
// parent, so it also destroys this object.
TFrAuditorias::IcmsRetido::IcmsRetido(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    TFrAuditorias* w = janela_;
    QWidget* p = bancada::Pagina(w->PageControlTab13, QStringLiteral("TabSheet13_12"), w->PageControlTab13->count());
    // The cast is unchecked: the page must come with a QVBoxLayout. The title goes in at position
    // 0, above whatever the page already holds, and the rest is added below.
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    auto* titulo = new QLabel(QStringLiteral("ICMS RETIDO PELO FORNECEDOR"), p);
    l->insertWidget(0, titulo);

    auto* filtros = new QHBoxLayout;
    // Position 0 is the prompt that Abre inserts and stands for no year; the years start at
    // position 1.
    ComboBox7 = new QComboBox(p);
    ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
    auto* rotuloAno = new QLabel(QStringLiteral("Ano de emissão"), p);
    rotuloAno->setBuddy(ComboBox7);
    filtros->addWidget(rotuloAno);
    filtros->addWidget(ComboBox7);
    CheckBox41 = new QCheckBox(QStringLiteral("Somente com Inscrições ST na Ostrena"), p);
    CheckBox41->setObjectName(QStringLiteral("CheckBox41"));
    filtros->addWidget(CheckBox41);
    filtros->addStretch(1);
    l->addLayout(filtros);

    auto* totais = new QGroupBox(QStringLiteral(" TOTAIS "), p);
    auto* lt = new QHBoxLayout(totais);
    GrupoSt = Total(totais, lt, "GroupBoxTotalSt", QStringLiteral(" TOTAIS "), TotalSt);
    GrupoRet = Total(totais, lt, "GroupBoxTotalRet", QStringLiteral("retido"), TotalRet);
    GrupoDest = Total(totais, lt, "GroupBoxTotalDest", QStringLiteral("retido destinatário"), TotalDest);
    GrupoAdmitido = Total(totais, lt, "GroupBoxTotalAdmitido", QStringLiteral("admitido"), TotalAdmitido);
    l->addWidget(totais);

    DBGrid84 = new ui::DBGrid(p);
    DBGrid84->setObjectName(QStringLiteral("DBGrid84"));
    // Marked rows decide the reach of the write buttons: with marks only those rows change,
    // without them most of the buttons offer to change all the rows listed.
    DBGrid84->setMultiSelect(true);
    l->addWidget(DBGrid84, 1);

    auto* operacoes = new QHBoxLayout;
    auto* admitida = new QGroupBox(QStringLiteral(" RETENÇÃO ADMITIDA "), p);
    auto* la = new QHBoxLayout(admitida);
    Edit104 = new QLineEdit(QStringLiteral("17"), admitida);
    Edit104->setObjectName(QStringLiteral("Edit104"));
    auto* rotuloValor = new QLabel(QStringLiteral("VALOR:"), admitida);
    rotuloValor->setBuddy(Edit104);
    la->addWidget(rotuloValor);
    la->addWidget(Edit104);
    QPushButton* b161 = Botao(admitida, la, "Button161", QStringLiteral("ATRIBUI"));
    operacoes->addWidget(admitida);
    QPushButton* b162 = Botao(p, operacoes, "Button162", QStringLiteral("Admite os valores retidos pelos fornecedores"));
    // Returns the buttons as (Sim, Não); the connections below rely on that order, first setting
    // the mark and second clearing it.
    auto simNao = [&](const QString& titulo, const char* sim, const char* nao) {
        auto* g = new QGroupBox(titulo, p);
        auto* gl = new QHBoxLayout(g);
        QPushButton* s = Botao(g, gl, sim, QStringLiteral("Sim"));
        QPushButton* n = Botao(g, gl, nao, QStringLiteral("Não"));
        operacoes->addWidget(g);
        return std::make_pair(s, n);
    };
    const auto naoAntecipar = simNao(QStringLiteral(" define NÃO ANTECIPAR "), "Button165", "Button290");
    const auto stPago = simNao(QStringLiteral(" ST quitado na fonte "), "Button281", "Button289");
    // ComboBox12 sits on this page already, with its label.
    auto* situacao = new QGroupBox(QStringLiteral(" SITUAÇÃO DA RETENÇÃO "), p);
    // The box holds only the button. The choice itself is read from the window's ComboBox12 when
    // Button255Click runs.
    auto* ls = new QHBoxLayout(situacao);
    QPushButton* b255 = Botao(situacao, ls, "Button255", QStringLiteral("Definir"));
    operacoes->addWidget(situacao);
    l->addLayout(operacoes);

    auto* botoes = new QHBoxLayout;
    QPushButton* b160 = Botao(p, botoes, "Button160", QStringLiteral("Ficha do Produto"));
    QPushButton* b164 = Botao(p, botoes, "Button164", QStringLiteral("Exibe nota"));
    QPushButton* b204 = Botao(p, botoes, "Button204", QStringLiteral("VER XML"));
    QPushButton* b205 = Botao(p, botoes, "Button205", QStringLiteral("Ver XML imp"));
    QPushButton* b206 = Botao(p, botoes, "Button206", QStringLiteral("Com IEST QZ"));
    w->AoClicar(b206, [] { FrConsultasJanela().ConsultaEmitDestComIestQz(); });
    QPushButton* b273 = Botao(p, botoes, "Button273", QStringLiteral("Localiza Coluna"));
    QPushButton* b214 = Botao(p, botoes, "Button214", QStringLiteral("Exporta TXT"));
    QPushButton* ret = Botao(p, botoes, "BitBtn85", QStringLiteral("&Retornar"));
    botoes->addStretch(1);
    l->addLayout(botoes);

    // Kept in a member, so the "Ficha do Produto" button calls whatever function is set at the
    // time of the click, not necessarily this one.
    FichaProduto = [](const QString& codigo) { return JanelaSobDemanda(FrCadProd).SelecionaCodigoProduto(codigo); };

    // A new year re-reads the list with no order given and starts at the first row; only
    // AtualizaIcmsRetidoFornecedor keeps the current row.
    connect(ComboBox7, QOverload<int>::of(&QComboBox::currentIndexChanged), w,
            [this, w] { w->Protege([this] { MostraIcmsRetidoFornecedor(QString()); }); });
    w->AoClicar(CheckBox41, [this] { MostraIcmsRetidoFornecedor(QString()); });
    // The clicked column's field name is passed on as the order, and the current row and column
    // are kept across the new reading.
    connect(DBGrid84, &ui::DBGrid::titleClicked, w, [this, w](int c) {
        w->Protege([this, c] { AtualizaIcmsRetidoFornecedor(DBGrid84->Column(c).FieldName()); });
    });
    // Shared by the double click and "Exibe nota"; does nothing when the row has no note code.
    auto exibeNota = [this] {
        const QString nota = bancada::TextoAtual(DBGrid84, QStringLiteral("V_CODIGONOTA"));
        if (!nota.isEmpty()) ExecutaEditaNotaEnt(nota.toInt());
    };
    connect(DBGrid84, &QAbstractItemView::doubleClicked, w, [w, exibeNota] { w->Protege(exibeNota); });
    w->AoClicar(b161, [this] { Button161Click(); });
    w->AoClicar(b162, [this] { Button162Click(); });
    w->AoClicar(naoAntecipar.first, [this] { DefineNaoAntecipar(true); });
    w->AoClicar(naoAntecipar.second, [this] { DefineNaoAntecipar(false); });
    w->AoClicar(stPago.first, [this] { DefineStPagoNaFonte(true); });
    w->AoClicar(stPago.second, [this] { DefineStPagoNaFonte(false); });
    w->AoClicar(b255, [this] { Button255Click(); });
    w->AoClicar(b160, [this] {
        const QString produto = bancada::TextoAtual(DBGrid84, QStringLiteral("V_CODPRODSERV"));
        if (!produto.isEmpty()) FichaProduto(produto);
    });
    w->AoClicar(b164, exibeNota);
    w->AoClicar(b204, [this] {
        const QString chave = bancada::TextoAtual(DBGrid84, QStringLiteral("V_CHAVE_NFE"));
        if (!chave.isEmpty()) dmarquivos->ExibeArqXmlNfePelaChave(chave);
    });
    w->AoClicar(b205, [this] {
        const QString chave = bancada::TextoAtual(DBGrid84, QStringLiteral("V_CHAVE_NFE"));
        if (chave.isEmpty()) return;
        TFrExibeNfeFbTxt2 janela;
        janela.Execute(chave);
    });
    w->AoClicar(b273, [this] { bancada::LocalizaColunaGrade(DBGrid84); });
    w->AoClicar(b214, [this] { Button214Click(); });
    w->AoClicar(ret, [this] { BitBtn85Click(); });
    w->DefineRetornar(ret);
}

// Refills the years and returns to the prompt, so a year chosen earlier is dropped, while
// CheckBox41 keeps its state.
void TFrAuditorias::IcmsRetido::Abre() {
    QStringList anos;
    dmarquivos->PreenchePeriodoAnos(anos);
    {
        // Clearing, filling and selecting would each be able to emit currentIndexChanged and run
        // the query again. With the signals blocked, only the explicit call after this block reads
        // the list.
        const QSignalBlocker bloqueio(ComboBox7);
        ComboBox7->clear();
        ComboBox7->addItem(QStringLiteral("SELECIONE O ANO"));
        ComboBox7->addItems(text::ItensParaJanela(anos));
        ComboBox7->setCurrentIndex(0);
    }
    MostraIcmsRetidoFornecedor(QString());
}

// Opens the list for the current filters, adds up its four totals and brings the page to the
// front. The filters, the title clicks and the refresh after a write all end up here.
void TFrAuditorias::IcmsRetido::MostraIcmsRetidoFornecedor(const QString& ordem) {
    // Position 0 (the prompt) and -1 (an empty combo) both give an empty year.
    const QString ano = ComboBox7->currentIndex() > 0 ? ComboBox7->currentText() : QString();
    // The former query is given back before the grid receives the new one. From here on, its rows
    // and bookmarks must not be used.
    dmarquivos->LiberaGrade(DBGrid84);
    DBGrid84->setDataSource(dmarquivos->IcmsRetidoFornecedor(CheckBox41->isChecked(), ano, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid84, 300);
    // The sums are kept as whole cents, so adding many rows brings no rounding drift; a NULL
    // amount counts as 0. Only the final sum becomes a double: 1234 + 66 = 1300 cents, formatted
    // as 13.0.
    int64_t st = 0, ret = 0, dest = 0, admitido = 0;
    fb::Query* q = DBGrid84->DataSet();
    for (q->First(); !q->Eof(); q->Next()) {
        st += Centavos(q->FieldByName(QStringLiteral("V_VICMSST")));
        ret += Centavos(q->FieldByName(QStringLiteral("V_VICMSSTRET")));
        dest += Centavos(q->FieldByName(QStringLiteral("V_VICMSSTDEST")));
        admitido += Centavos(q->FieldByName(QStringLiteral("V_VRET_ADMITIDA")));
    }
    // The loop leaves the cursor past the last row, so it is brought back to the first for the
    // grid.
    q->First();
    // Each line ties a box, its label, its sum and its legend together; a new total needs a line
    // here and its own sum in the loop above.
    const struct {
        QGroupBox* grupo;
        QLabel* valor;
        int64_t soma;
        const char* legenda;
    } totais[] = {{GrupoSt, TotalSt, st, " TOTAL ICMS ST: "},
                  {GrupoRet, TotalRet, ret, " TOTAL ICMS ST RET: "},
                  {GrupoDest, TotalDest, dest, " TOTAL ICMS ST DEST: "},
                  {GrupoAdmitido, TotalAdmitido, admitido, " TOTAL ICMS ST ADMITIDO: "}};
    for (const auto& t : totais) {
        t.grupo->setTitle(text::TextoParaJanela(QLatin1String(t.legenda)));
        t.valor->setText(Rotinasgerais::FormataValor(double(t.soma) / 100.0));
    }
    // Both levels of tabs are set, so a call made from anywhere in the window ends with this page
    // in view.
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(janela_->PageControlTab13->pageByName(QStringLiteral("TabSheet13_12")));
}

// Re-reads the list and puts the user back on the same item and column. The order is not stored
// here: the writes pass an empty one, so a sort chosen by a title click is not passed on to the
// reading that follows a write.
void TFrAuditorias::IcmsRetido::AtualizaIcmsRetidoFornecedor(const QString& ordem) {
    // A grid without a source has no row or column to remember.
    if (!DBGrid84->dataSource()) {
        MostraIcmsRetidoFornecedor(ordem);
        return;
    }
    // The key and the column must be taken before the new reading, which releases the query they
    // come from.
    const QString codigo = bancada::TextoAtual(DBGrid84, QStringLiteral("V_CODIGO"));
    const int coluna = DBGrid84->SelectedIndex();
    MostraIcmsRetidoFornecedor(ordem);
    if (!codigo.isEmpty()) DBGrid84->DataSet()->Locate(QStringLiteral("V_CODIGO"), codigo.toLongLong());
    if (coluna >= 0) DBGrid84->setSelectedIndex(coluna);
}

// Keys of the marked rows. An empty list means that nothing is marked or that the grid has no row,
// and callers read it as "no selection".
QStringList TFrAuditorias::IcmsRetido::ChavesSelecionadas() const {
    QStringList chaves;
    if (!bancada::TemLinha(DBGrid84) || DBGrid84->SelectedRows().isEmpty()) return chaves;
    // Reading the marked rows moves the cursor: it goes back where it was.
    fb::Query* q = DBGrid84->DataSet();
    const fb::Query::Bookmark atual = q->GetBookmark();
    Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid84, QStringLiteral("V_CODIGO"), chaves);
    // The bookmark is checked first, as the cursor can only go back to a position that still
    // exists.
    if (q->BookmarkValid(atual)) q->GotoBookmark(atual);
    // In key order, whatever the grid's order.
    std::sort(chaves.begin(), chaves.end(),
              [](const QString& a, const QString& b) { return a.trimmed().toLongLong() < b.trimmed().toLongLong(); });
    // The keys were compared as numbers, so 9 comes before 10, which text order would reverse. The
    // confirmation questions list them in this order.
    return chaves;
}

// Keys of all the rows in the open query, in the grid's order. They come from the reading on
// screen, so a write to "all" covers what the year and CheckBox41 filters let through at that
// reading, not the whole table.
QStringList TFrAuditorias::IcmsRetido::ChavesListadas() const {
    QStringList chaves;
    if (!bancada::TemLinha(DBGrid84)) return chaves;
    fb::Query* q = DBGrid84->DataSet();
    const fb::Query::Bookmark atual = q->GetBookmark();
    for (q->First(); !q->Eof(); q->Next()) chaves << q->FieldByName(QStringLiteral("V_CODIGO")).AsString();
    if (q->BookmarkValid(atual)) q->GotoBookmark(atual);
    return chaves;
}

// The single write path of this page. atribuicoes goes into the command as it stands, so callers
// must pass finished SQL: fixed text, or an amount already rewritten by ValorAdmitido. The keys
// are read from the grid as V_CODIGO but matched against the table's CODIGO.
void TFrAuditorias::IcmsRetido::Grava(const QString& atribuicoes, const QStringList& chaves) {
    // With no keys the list would be IN( ), which is not valid SQL.
    if (chaves.isEmpty()) return;
    Tdmarquivos& dm = *dmarquivos;
    const QString comando = QStringLiteral("UPDATE ") + kItens + QStringLiteral("\nSET ") + atribuicoes +
                            QStringLiteral("\nWHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
    // The command is a template: the keys replace MarcaChaves block by block. All the blocks run
    // inside one Unidade call, so they should not be split into separate calls.
    dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
}

// Common course of the marking buttons. With marked rows it asks about those, naming their keys;
// without any it asks about all the listed rows. A refusal writes nothing and leaves the grid as
// it was.
void TFrAuditorias::IcmsRetido::MarcaLinhas(const QString& perguntaTodos, const QString& selecioneMsg,
                                            const QString& perguntaSelecao, const QString& atribuicoes) {
    const QStringList selecao = ChavesSelecionadas();
    if (selecao.isEmpty()) {
        if (!Rotinasgerais::Pergunta(perguntaTodos)) {
            // Shown only when the offer to change all rows is declined; a caller that passes an
            // empty text, such as Button162Click, ends silently.
            if (!selecioneMsg.isEmpty()) ui::ShowMessage(selecioneMsg);
            return;
        }
        Grava(atribuicoes, ChavesListadas());
    } else {
        if (!Rotinasgerais::Pergunta(perguntaSelecao + selecao.join(QStringLiteral(", ")))) return;
        Grava(atribuicoes, selecao);
    }
    // Reached only after a write, so the rows and the totals show the new values.
    AtualizaIcmsRetidoFornecedor(QString());
}

// Unlike the other write buttons, this one never offers all rows: one typed amount goes only to
// the marked ones, and with none marked it does nothing.
void TFrAuditorias::IcmsRetido::Button161Click() {
    ComPrefixo("Button161Click", [this] {
        const QStringList selecao = ChavesSelecionadas();
        if (selecao.isEmpty()) return;
        fb::Decimal lido;
        // A bad amount throws here, before the question and the write, and ComPrefixo adds the
        // handler's name. "17" gives the assignment VRET_ADMITIDA = 17.00.
        const QString valor = ValorAdmitido(Edit104->text(), lido);
        if (!Rotinasgerais::Pergunta(QStringLiteral("Altera para ") + Rotinasgerais::FormataValor(lido.toDouble()) +
                                     QStringLiteral(" valor admitido como retenção válida nos registros ") +
                                     selecao.join(QStringLiteral(", "))))
            return;
        Grava(QStringLiteral("VRET_ADMITIDA = ") + valor, selecao);
        AtualizaIcmsRetidoFornecedor(QString());
    });
}

void TFrAuditorias::IcmsRetido::Button162Click() {
    ComPrefixo("Button162Click", [this] {
        // kAdmitido is an SQL expression evaluated per row, so one command gives each item its own
        // amount. With VICMSSTRET 0, VICMSSTDEST 12.50 and VICMSST 20.00, the item receives 12.50.
        MarcaLinhas(QStringLiteral("admite COMO VÁLIDOS todos as retenções pelos fornecedores"), QString(),
                    QStringLiteral("ACEITA as retenções pelos fornecedores nos registros abaixo selecionados\n"), kAdmitido);
    });
}

// Both buttons ask the same questions; marca changes only the value written.
void TFrAuditorias::IcmsRetido::DefineNaoAntecipar(bool marca) {
    ComPrefixo("Button70Click", [this, marca] {
        MarcaLinhas(QStringLiteral("aplicar não antecipar a todos os registros abaixo"),
                    QStringLiteral("ENTAO,selecione os registros abaixo sobre os quais aplicar o NÃO ANTEIPAR"),
                    QStringLiteral("MARCAR / DESMACAR antecipação para os ítens de entrada codigos "),
                    marca ? QStringLiteral("NAO_ANTECIPAR = 'S'") : QStringLiteral("NAO_ANTECIPAR = ''"));
    });
}

// "Sim" writes two fields together, so it also replaces a situation set earlier through
// Button255Click.
void TFrAuditorias::IcmsRetido::DefineStPagoNaFonte(bool pago) {
    ComPrefixo("Button163Click", [this, pago] {
        // "Não" clears only the paid flag; the situation stays.
        MarcaLinhas(QStringLiteral("aplica quitado na fonte a todos os registros abaixo"),
                    QStringLiteral("Então selecione uma ou mais linhas para realizar a operação"),
                    QStringLiteral("MARCAR / DESMACAR ST JÁ QUITADA para os ítens de entrada codigos "),
                    pago ? QStringLiteral("ST_PAGO_NA_FONTE = 'S', SITUACAO_ST_FONTE = 'Q1'")
                         : QStringLiteral("ST_PAGO_NA_FONTE = ''"));
    });
}

// Follows the course of MarcaLinhas with its own steps, since marked rows here need two
// confirmations, the second showing the command itself.
void TFrAuditorias::IcmsRetido::Button255Click() {
    ComPrefixo("Button70Click", [this] {
        QComboBox* combo = janela_->ComboBox12;
        const int indice = combo->currentIndex();
        // The combo's position is used directly as the index into SituacoesRetencao, so both must
        // keep the same order: position 1 takes entry 1. Position 0, no choice (-1) and positions
        // past the table's end are turned away.
        if (indice <= 0 || indice >= int(std::size(Geralbrevanton::SituacoesRetencao))) {
            ui::ShowMessage(QStringLiteral("então selecione uma opção para a SITUAÇÃO DA RETENÇÃO das linhas abaixo selecionadas"));
            return;
        }
        // The empty text (no mark) for "APAGAR CAMPO", else the code.
        const QString codigo = QLatin1String(Geralbrevanton::SituacoesRetencao[indice].codigo);
        const QString atribuicao = QStringLiteral("SITUACAO_ST_FONTE = '") + codigo + QLatin1Char('\'');
        const QStringList selecao = ChavesSelecionadas();
        if (selecao.isEmpty()) {
            if (!Rotinasgerais::Pergunta(QStringLiteral("Aplica a definição em todos os registros abaixo"))) {
                ui::ShowMessage(QStringLiteral("então selecione as linhas sobre as quais a operação deve ser realizada"));
                return;
            }
            Grava(atribuicao, ChavesListadas());
        } else {
            const QString lista = selecao.join(QStringLiteral(", "));
            // The second question appears only if the first is accepted, and the write needs both.
            // The text shown holds the full key list, while Grava sends the same assignment in
            // blocks.
            if (Rotinasgerais::Pergunta(QStringLiteral("atribui a situação ") + combo->currentText() +
                                        QStringLiteral(" aos ítens abaixo\n") + lista) &&
                Rotinasgerais::Pergunta(QStringLiteral("UPDATE ") + kItens + QStringLiteral("\nSET ") + atribuicao +
                                        QStringLiteral("\nWHERE CODIGO IN( ") + lista + QStringLiteral(" )")))
                Grava(atribuicao, selecao);
        }
        // Also reached when a question about the marked rows is declined; the list is then simply
        // read again.
        AtualizaIcmsRetidoFornecedor(QString());
    });
}

void TFrAuditorias::IcmsRetido::Button214Click() {
    // The dialog belongs to dmarquivos and is not this page's own, so the filter, folder and name
    // are all set before each use.
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    dlg.InitialDir = Rotinasgerais::PastaExportaTxt();
    dlg.FileName = QDir(dlg.InitialDir).filePath(QStringLiteral("IcmsRetidoFonte.txt"));
    if (!dlg.Execute()) return;
    // Checked after the dialog, so the message appears only once a file has been chosen. The
    // export takes the query already open on the grid, hence the rows under the current filters
    // and order.
    fb::Query* q = DBGrid84->dataSource() ? DBGrid84->DataSet() : nullptr;
    if (!q) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    Rotinasgerais::ExportaDataSetTxt(dlg.FileName, *q, false);
}

void TFrAuditorias::IcmsRetido::BitBtn85Click() {
    // Gives the query back before leaving the page; Abre reads the list afresh on the next visit.
    dmarquivos->LiberaGrade(DBGrid84);
    janela_->MostraPaginaPrincipal();
}
