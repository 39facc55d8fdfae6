/*
 * Builds the page that moves imported XML notes into the audit tables and drives the run.
 * ListaXmlNaoTransferidos fills two grids for the current establishment, the transferable notes
 * and the unauthorised ones, and a double click opens the items of the current note on a second
 * sub-page. Button2Click starts TransfereXmlParaAuditoria, which hands the rows of DBGrid2 to a
 * TransfereXmlNotaEnt object, follows it through the Progresso and Interrompe callbacks, runs the
 * closing steps and shows the summary. The flags executando_ and interromper_ link the Interromper
 * button to the running loop.
 */
#include "editors/TFrEditaNotaEntTransf.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/TransfXmlComum.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>


namespace {

// The parent owns the button, so it is deleted with the page; the name goes through QLatin1String
// and must be plain Latin-1 text.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto = QString()) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

// hh:mm:ss of a number of seconds.
QString Duracao(int segundos) { return QTime(0, 0).addSecs(segundos).toString(QStringLiteral("hh:mm:ss")); }

}  // namespace

// Either module pointer may be null: it is stored as given, and Dm() or Xml() settles which module
// to use at the moment of the call, so the page can be built before the program's modules exist.
TPagTransfXmlNotaEnt::TPagTransfXmlNotaEnt(Tdmarquivos* consultas, Tdmxmlfb2* armazem, QWidget* parent)
    : QWidget(parent), consultas_(consultas), armazem_(armazem) {
    setObjectName(QStringLiteral("TabSheetTransfXml"));
    auto* raiz = new QVBoxLayout(this);
    LabelTitulo = Rotulo(this, "LabelTitulo");
    raiz->addWidget(LabelTitulo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    // The notes to transfer, with the run.
    TabSheetLista = new QWidget;
    TabSheetLista->setObjectName(QStringLiteral("TabSheetLista"));
    auto* lista = new QVBoxLayout(TabSheetLista);
    CheckBox2 = new QCheckBox(QStringLiteral("ANO atual"), TabSheetLista);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    LabelDuploClique =
        Rotulo(TabSheetLista, "LabelDuploClique", QStringLiteral("duplo clique na linha abaixo para ver detalhes do XML"));
    DBGrid2 = Grade(TabSheetLista, "DBGrid2");
    LabelDuploClique->setBuddy(DBGrid2);
    LabelNaoAutorizadas = Rotulo(TabSheetLista, "LabelNaoAutorizadas",
                                 QStringLiteral("XML´s não autorizados (não vão para a auditoria)"));
    DBGridNaoAutorizadas = Grade(TabSheetLista, "DBGridNaoAutorizadas");
    LabelNaoAutorizadas->setBuddy(DBGridNaoAutorizadas);
    Button2 = Botao(TabSheetLista, "Button2", QStringLiteral("Efetuar a transferencia para auditoria"));
    Button36 = Botao(TabSheetLista, "Button36", QStringLiteral("Ver XML"));
    BitBtn2 = Botao(TabSheetLista, "BitBtn2", QStringLiteral("&Retornar"));
    ButtonInterrompe = Botao(TabSheetLista, "ButtonInterrompe", QStringLiteral("Interromper"));
    // Stays off until Trava(true); outside a run there is no loop to read the flag this button
    // sets.
    ButtonInterrompe->setEnabled(false);
    LabelStatus = Rotulo(TabSheetLista, "LabelStatus");
    LabelInicio = Rotulo(TabSheetLista, "LabelInicio");
    LabelFim = Rotulo(TabSheetLista, "LabelFim");
    LabelDuracao = Rotulo(TabSheetLista, "LabelDuracao");
    LabelOrdinal = Rotulo(TabSheetLista, "LabelOrdinal");
    // Shown from the start of a run; hidden again by a new listing and by the two buttons that
    // leave for the editor's first page.
    LabelOrdinal->setVisible(false);
    LabelJaTransferidas = Rotulo(TabSheetLista, "LabelJaTransferidas");
    ProgressBar1 = new QProgressBar(TabSheetLista);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    auto* topo = new QHBoxLayout;
    topo->addWidget(CheckBox2);
    topo->addWidget(LabelDuploClique);
    topo->addStretch();
    lista->addLayout(topo);
    lista->addWidget(DBGrid2, 3);
    lista->addWidget(LabelNaoAutorizadas);
    lista->addWidget(DBGridNaoAutorizadas, 1);
    auto* estado = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(LabelStatus), static_cast<QWidget*>(LabelInicio),
                       static_cast<QWidget*>(LabelFim), static_cast<QWidget*>(LabelDuracao),
                       static_cast<QWidget*>(LabelOrdinal), static_cast<QWidget*>(LabelJaTransferidas)})
        estado->addWidget(w);
    estado->addStretch();
    lista->addLayout(estado);
    lista->addWidget(ProgressBar1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {Button2, ButtonInterrompe, Button36, BitBtn2}) botoes->addWidget(b);
    botoes->addStretch();
    lista->addLayout(botoes);
    PageControl1->addPage(TabSheetLista, QStringLiteral("Notas"));

    // The items of one note.
    TabSheetItens = new QWidget;
    TabSheetItens->setObjectName(QStringLiteral("TabSheetItens"));
    auto* itens = new QVBoxLayout(TabSheetItens);
    LabelItens = Rotulo(TabSheetItens, "LabelItens", QStringLiteral("ítens de produto da nota selecionada"));
    DBGrid3 = Grade(TabSheetItens, "DBGrid3");
    LabelItens->setBuddy(DBGrid3);
    BitBtn10 = Botao(TabSheetItens, "BitBtn10", QStringLiteral("&Retornar"));
    itens->addWidget(LabelItens);
    itens->addWidget(DBGrid3, 1);
    itens->addWidget(BitBtn10, 0, Qt::AlignLeft);
    PageControl1->addPage(TabSheetItens, QStringLiteral("Ítens"));

    // What the last run did.
    TabSheetResumo = new QWidget;
    TabSheetResumo->setObjectName(QStringLiteral("TabSheetResumo"));
    auto* resumo = new QVBoxLayout(TabSheetResumo);
    LabelResumo = Rotulo(TabSheetResumo, "LabelResumo", QStringLiteral("Resumo da transferência"));
    MemoResumo = new QPlainTextEdit(TabSheetResumo);
    MemoResumo->setObjectName(QStringLiteral("MemoResumo"));
    MemoResumo->setReadOnly(true);
    LabelResumo->setBuddy(MemoResumo);
    BitBtn11 = Botao(TabSheetResumo, "BitBtn11", QStringLiteral("&Retornar"));
    resumo->addWidget(LabelResumo);
    resumo->addWidget(MemoResumo, 1);
    resumo->addWidget(BitBtn11, 0, Qt::AlignLeft);
    PageControl1->addPage(TabSheetResumo, QStringLiteral("Resumo"));

    // Called once the three sub-pages are in; from here on the handlers choose the visible one
    // through setActivePage.
    Rotinasgerais::EscondeAbas(PageControl1);
    PageControl1->setActivePage(TabSheetLista);

    using janela::Protege;
    // The handlers throw on failure, and an exception must not travel through Qt's event loop, so
    // they are called inside Protege. The signal is clicked, which setChecked does not emit, so
    // setting the box from code does not list again.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { Protege([this] { CheckBox2Click(); }); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid2DblClick(); }); });
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid2DblClick(); }); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn10Click(); }); });
    connect(Button36, &QPushButton::clicked, this, [this] { Protege([this] { Button36Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn2Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Protege([this] { Button2Click(); }); });
    // No Protege here, as the handler only sets a flag. It is called from within processEvents
    // while Button2Click is still on the stack.
    connect(ButtonInterrompe, &QPushButton::clicked, this, [this] { ButtonInterrompeClick(); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn11Click(); }); });
}

TPagTransfXmlNotaEnt::~TPagTransfXmlNotaEnt() {
    // The pooled queries go back with the page.
    if (DBGrid2->dataSource()) consulta::QueryPool::LiberaGrade(DBGrid2);
    // The release goes through QueryPool itself and not through Dm(), which throws when there is
    // no module; an exception leaving a destructor would end the program.
    if (DBGrid3->dataSource()) consulta::QueryPool::LiberaGrade(DBGrid3);
    if (DBGridNaoAutorizadas->dataSource()) consulta::QueryPool::LiberaGrade(DBGridNaoAutorizadas);
}

// The module given to the constructor wins over the global one. The global is looked up at each
// call, so it may be created after the page; with neither there, callers get an exception instead
// of a null reference.
Tdmarquivos& TPagTransfXmlNotaEnt::Dm() const {
    Tdmarquivos* m = consultas_ ? consultas_ : dmarquivos;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *m;
}

// Same choice as Dm(), for the XML store. The run asks for it and listing does not, so notes can
// be listed without that module.
Tdmxmlfb2& TPagTransfXmlNotaEnt::Xml() const {
    Tdmxmlfb2* m = armazem_ ? armazem_ : dmxmlfb2;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de XMLs não criado"));
    return *m;
}

// ================================================================ the list

void TPagTransfXmlNotaEnt::Button1Click() {
    if (Rotinasgerais::Pergunta(QStringLiteral("busca notas xml importadas"))) ListaXmlNaoTransferidos(QString());
}

// Both grids are filled from the same establishment and year, so together they show one selection;
// ordem reaches the transferable notes only, the unauthorised ones get an empty order.
void TPagTransfXmlNotaEnt::ListaXmlNaoTransferidos(const QString& ordem) {
    LabelTitulo->setText(QStringLiteral("Consulta XML´s importados e ainda não transportados para Auditoria - FORMA 1"));
    LabelOrdinal->setVisible(false);
    const QString cnpj = servico.Estab.CNPJ;
    const QString ano = CheckBox2->isChecked() ? servico.Exerc.StringAno() : QString();
    Tdmarquivos& dm = Dm();
    // The old query goes back before the grid gets the new one; assigning straight over it would
    // leave the old one taken, with no grid to release it by.
    dm.LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(dm.AuditCsXmlEntNaoTranf2(cnpj, ano, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 300);
    dm.LiberaGrade(DBGridNaoAutorizadas);
    DBGridNaoAutorizadas->setDataSource(dm.AuditCsXmlEntNaoAutorizadas(cnpj, ano, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGridNaoAutorizadas, 300);
    PageControl1->setActivePage(TabSheetLista);
    // The hooks are optional, and an empty std::function throws std::bad_function_call when
    // called, hence the test before each use.
    if (MostraPagina) MostraPagina();
}

void TPagTransfXmlNotaEnt::CheckBox2Click() { ListaXmlNaoTransferidos(QString()); }

// Serves a double click on DBGrid2 and on DBGrid3 alike. The code is read from DBGrid2 in both
// cases, so on the items page it reloads the items of the same note.
void TPagTransfXmlNotaEnt::DBGrid2DblClick() {
    fb::Query* q = DBGrid2->dataSource() ? DBGrid2->DataSet() : nullptr;
    // A field can be read only on a current row, so the query must be open, not empty and not past
    // its end; otherwise the code stays empty.
    const QString codigo =
        q && q->Active() && !q->IsEmpty() && !q->Eof() ? q->FieldByName(QStringLiteral("CODIGONFE")).AsString() : QString();
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(DBGrid3);
    DBGrid3->setDataSource(dm.AuditCsTranspItensXmlNfe(codigo, QString()));
    PageControl1->setActivePage(TabSheetItens);
}

void TPagTransfXmlNotaEnt::BitBtn10Click() {
    Dm().LiberaGrade(DBGrid3);
    PageControl1->setActivePage(TabSheetLista);
}

// The file is found by the key in column ID, while the items are found by CODIGONFE; the two are
// not interchangeable.
void TPagTransfXmlNotaEnt::Button36Click() {
    fb::Query* q = DBGrid2->dataSource() ? DBGrid2->DataSet() : nullptr;
    const QString chave =
        q && q->Active() && !q->IsEmpty() && !q->Eof() ? q->FieldByName(QStringLiteral("ID")).AsString() : QString();
    if (AbreArquivoXmlNfe) AbreArquivoXmlNfe(chave);
}

// The queries are given back before the page is left, so they do not stay taken while it is out of
// sight; coming back means listing again.
void TPagTransfXmlNotaEnt::BitBtn2Click() {
    Dm().LiberaGrade(DBGrid2);
    Dm().LiberaGrade(DBGridNaoAutorizadas);
    if (MostraPrimeiraPagina) MostraPrimeiraPagina();
    LabelOrdinal->setVisible(false);
}

void TPagTransfXmlNotaEnt::Button41Click() { ui::ShowMessage(QStringLiteral("otimização em desenvolvimento")); }
void TPagTransfXmlNotaEnt::Button47Click() { ui::ShowMessage(QStringLiteral("otimização em desenvolvimento")); }

// ================================================================= the run

void TPagTransfXmlNotaEnt::Trava(bool executando) {
    executando_ = executando;
    // The run calls processEvents, so a click on one of these would be handled in the middle of
    // it: a new listing or a return would release the query being read. The casts give the braced
    // list one element type, without which it does not compile.
    for (QWidget* w : {static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button36), static_cast<QWidget*>(BitBtn2),
                       static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(DBGrid2)})
        w->setEnabled(!executando);
    ButtonInterrompe->setEnabled(executando);
}

// Only raises the flag; the run sees it at its next call to Interrompe, so the stop is not
// immediate. Outside a run the click is ignored.
void TPagTransfXmlNotaEnt::ButtonInterrompeClick() {
    if (executando_) interromper_ = true;
}

// Dm() is taken before the try, so a missing module is reported with its own message. A failed run
// is recorded and thrown again as Erro, which skips CompletaItens.
void TPagTransfXmlNotaEnt::Button2Click() {
    Tdmarquivos& dm = Dm();
    try {
        TransfereXmlParaAuditoria();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::Button2Click: \n") + consulta::TextoDoErro(e);
        TFrMensBrevanton2::RelataDetalhe(texto, QString());
        throw Rotinasgerais::Erro(texto);
    }
    TransfereXmlNotaEnt::CompletaItens(dm);
}

void TPagTransfXmlNotaEnt::TransfereXmlParaAuditoria() {
    LabelJaTransferidas->setText(QStringLiteral("0"));
    if (!Rotinasgerais::Pergunta(QStringLiteral("transporta arquivos xml´s para notas e ítens do módulo auditoria"))) return;
    Tdmarquivos& dm = Dm();
    LabelStatus->setText(QStringLiteral("IMPORTANDO NOTAS XML PARA AS TABELAS DE AUDITORIA"));
    LabelStatus->setText(QStringLiteral("INICIANDO O LOOP"));
    const QTime inicio = QTime::currentTime();
    LabelInicio->setText(QStringLiteral("INICIOU: ") + Rotinasgerais::HoraAtualTexto());
    LabelInicio->setVisible(true);

    // The rows of the list as it stands, read by the run a batch at a time;
    // the progress runs over them.
    fb::Query* lista = DBGrid2->dataSource() ? DBGrid2->DataSet() : nullptr;
    // Counted ahead of the run to size the progress bar; a grid without a source counts as 0, and
    // the run then gets an empty vector.
    const int quantas = lista ? LeitorNotasListadas::Conta(*lista) : 0;
    LabelOrdinal->setVisible(true);
    ProgressBar1->setValue(0);
    // With minimum and maximum both 0 a QProgressBar shows an endless busy animation, so an empty
    // list gets 1 as its maximum.
    ProgressBar1->setMaximum(std::max<int>(1, quantas));
    ProgressBar1->setVisible(true);

    TransfereXmlNotaEnt run(dm, Xml());
    // repaint draws at once, whereas setText only schedules a paint that would wait for the event
    // loop.
    run.Progresso = [this](int ordinal, const ResumoTransfXml& r) {
        LabelOrdinal->setText(QString::number(ordinal));
        LabelOrdinal->repaint();
        LabelJaTransferidas->setText(QString::number(r.jaTransferidas));
        LabelJaTransferidas->repaint();
        ProgressBar1->setValue(ordinal);
        if (AposLinha) AposLinha(ordinal);
    };
    // Pending events are handled first, so a click on Interromper waiting in the queue has already
    // set the flag when it is returned.
    run.Interrompe = [this] {
        QCoreApplication::processEvents();
        return interromper_;
    };
    // Cleared before Trava enables the button: a true left from an earlier run would end this one
    // at its first check.
    interromper_ = false;
    Trava(true);
    const QMap<QString, int> naoAutorizadas =
        ContaSituacoes(DBGridNaoAutorizadas->dataSource() ? DBGridNaoAutorizadas->DataSet() : nullptr);
    try {
        // Executa returns a whole new summary, so the counts of unauthorised notes can be put in
        // only after it.
        resumo_ = lista ? run.Executa(*lista) : run.Executa(std::vector<NotaXmlListada>{});
        resumo_.naoAutorizadas = naoAutorizadas;
    } catch (...) {
        // Unlocks the page before the error goes on to Button2Click; otherwise its buttons would
        // stay disabled.
        Trava(false);
        throw;
    }
    Trava(false);

    const QTime fim = QTime::currentTime();
    LabelFim->setText(QStringLiteral("FINALIZOU: ") + Rotinasgerais::HoraAtualTexto());
    // QTime knows no date, so a run over midnight gives a negative difference and a day of 86400
    // seconds is added: from 23:59:30 to 00:00:45 secsTo gives -86325, which becomes 75 and shows
    // as 00:01:15.
    LabelDuracao->setText(
        text::TextoParaJanela(QStringLiteral("DURAÇÃO: ") +
                              Duracao(inicio.secsTo(fim) < 0 ? inicio.secsTo(fim) + 86400 : inicio.secsTo(fim))));
    LabelInicio->setVisible(false);
    LabelFim->setVisible(false);
    LabelDuracao->setVisible(false);
    // Both lists were read before the transfer and no longer match the tables, so they are given
    // back instead of being shown again.
    dm.LiberaGrade(DBGrid2);
    dm.LiberaGrade(DBGridNaoAutorizadas);
    TransfereXmlNotaEnt::PosEtapas(dm, [this](const QString& etapa) {
        LabelStatus->setText(text::TextoParaJanela(etapa));
        LabelStatus->repaint();
    });
    if (CarregaListaNotas) CarregaListaNotas(QString());
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);
    LabelStatus->setText(QStringLiteral("finalmente, concluído."));

    // Reached after an interrupted run as well, so the summary also tells of a run cut short.
    MemoResumo->setPlainText(text::TextoParaJanela(resumo_.Linhas()));
    PageControl1->setActivePage(TabSheetResumo);
    if (MostraPagina) MostraPagina();
}

// The list sub-page is made active before leaving, so the old summary is not what the page holds
// when it is shown again.
void TPagTransfXmlNotaEnt::BitBtn11Click() {
    PageControl1->setActivePage(TabSheetLista);
    LabelOrdinal->setVisible(false);
    if (MostraPrimeiraPagina) MostraPrimeiraPagina();
}
