// The workbench's import of desktop tables into the open database, the
// pages of the other origins, and the drop of a listed table.

#include "common/ProtegeJanela.h"
#include "common/RotuloCaminho.h"
#include "common/QueryPool.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "queries/builder/TInfConsulta.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "tools/structure/workbench/ImportaTabela.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "tools/structure/shell/ControlesPranchelo.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace pranchelo {

namespace {

// Seconds a drop waits for a table another connection holds before it is
// refused.
constexpr int kEsperaExclusao = 3;


// Takes the parent and an object name, since these labels are changed during the import; the text
// may start empty.
QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

}  // namespace

// Adds the command row and, below it, the progress panel of the import. The three origins share
// one parent, so Qt lets only one of them be on at a time.
void TFrInterbase::montaImportacao(QWidget* pagina, QBoxLayout* layout) {
    auto* linha = new QHBoxLayout;
    auto* grupo = new QGroupBox(QStringLiteral(" Importar Tabela "), pagina);
    grupo->setObjectName(QStringLiteral("GroupBoxImportar"));
    auto* g = new QHBoxLayout(grupo);
    BbImpTabela = Botao(grupo, "BbImpTabela", QStringLiteral("&Importar"));
    RadioButton1 = new QRadioButton(QStringLiteral("Do Paradox/Dbase"), grupo);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // One origin is on from the start. BbImpTabelaClick tests the other two and treats this one as
    // the remaining case.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Do Interbase"), grupo);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("Do Access"), grupo);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // The list type is written out because the button and the radio buttons have different pointer
    // types, from which the compiler cannot deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{BbImpTabela, RadioButton1, RadioButton2, RadioButton3})
        g->addWidget(w);
    linha->addWidget(grupo);
    BitBtn4 = Botao(pagina, "BitBtn4", QStringLiteral("&Excluir Tabela"));
    linha->addWidget(BitBtn4);
    linha->addStretch();
    layout->addLayout(linha);

    Panel7 = new QWidget(pagina);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* p = new QVBoxLayout(Panel7);
    // The file being imported: elided in the middle, whole in the tooltip.
    Label6 = new RotuloCaminho(Panel7);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setText(QStringLiteral("Importando de"));
    p->addWidget(Label6);
    auto* contagem = new QHBoxLayout;
    Label4 = Rotulo(Panel7, "Label4", QString());
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = Rotulo(Panel7, "Label5", QString());
    contagem->addWidget(Label4, 1);
    contagem->addWidget(Label5, 1);
    BtCancelaCopia = Botao(Panel7, "BtCancelaCopia", QStringLiteral("Cancela"));
    contagem->addWidget(BtCancelaCopia);
    p->addLayout(contagem);
    ProgressBar1 = new QProgressBar(Panel7);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Label6->setBuddy(ProgressBar1);
    p->addWidget(ProgressBar1);
    // Hidden explicitly so that showing the page does not show the panel. ImportaTabelaParadox
    // brings it up and hides it again at its end.
    Panel7->setVisible(false);
    layout->addWidget(Panel7);

    // The import and the drop reach the database and can throw, so both run inside
    // janela::Protege. The cancel button only raises a flag and is connected directly.
    connect(BbImpTabela, &QPushButton::clicked, this, [this] { janela::Protege([this] { BbImpTabelaClick(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn4Click(); }); });
    connect(BtCancelaCopia, &QPushButton::clicked, this, [this] { BtCancelaCopiaClick(); });
}

// Builds both pages from one small table. Only one row asks for the button; a second such row
// would overwrite the Button13 pointer with the later button.
void TFrInterbase::montaPaginasImporta() {
    const struct {
        QWidget* pagina;
        bool botao;
    } paginas[] = {{TabImportaFirebird, true}, {TabImportaAccess, false}};
    for (const auto& p : paginas) {
        auto* l = new QVBoxLayout(p.pagina);
        auto* painel = new QWidget(p.pagina);
        auto* lp = new QVBoxLayout(painel);
        lp->addWidget(new QLabel(QStringLiteral("Importa Banco de Dados Firebird"), painel));
        if (p.botao) {
            // On the page, with nothing behind it.
            Button13 = Botao(painel, "Button13", QStringLiteral("Button13"));
            Button13->setEnabled(false);
            lp->addWidget(Button13, 0, Qt::AlignLeft);
        }
        lp->addStretch();
        l->addWidget(painel);
    }
}

// ------------------------------------------------------------ "&Importar"

void TFrInterbase::BbImpTabelaClick() {
    // Tested before the file dialog, so the user does not choose a file that could not be
    // imported.
    if (!db.Connected()) {
        ui::dialogs().Message(QStringLiteral("Nenhum banco de dados interbase aberto."));
        return;
    }
    QString filtro;
    if (RadioButton2->isChecked())
        filtro = QStringLiteral("Bancos de Dados Interbase/Firebird (*.gdb);;Todos os arquivos (*.*)");
    else if (RadioButton3->isChecked())
        filtro = QStringLiteral("Bancos de Dados Access (*.mdb);;Todos os arquivos (*.*)");
    else
        filtro = QStringLiteral("Paradox (*.db);;DBase (*.dbf);;Todos os arquivos (*.*)");
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("Importar"), LeIniPathDb(), filtro);
    if (arquivo.isEmpty()) return;
    // Saved as soon as a file is chosen, so the next dialog starts from it even when the checks
    // below refuse this import.
    GravaIniPathDb(arquivo);
    const QString nome = NomeArquivoSemExtensao(arquivo);
    // The letter case is ignored because the new table gets the file name in capitals: importing
    // "clientes.db" would collide with a listed CLIENTES. The match is also selected in the list,
    // so the user sees which table is in the way.
    for (int i = 0; i < ListBox1->count(); ++i) {
        if (ListBox1->item(i)->text().compare(nome, Qt::CaseInsensitive) != 0) continue;
        ListBox1->setCurrentRow(i);
        ui::dialogs().Message(QStringLiteral("Já existe uma tabela ") + nome + QStringLiteral(" no banco de dados"));
        return;
    }
    if (RadioButton2->isChecked())
        MostraImportaFirebird(arquivo);
    else if (RadioButton3->isChecked())
        MostraImportaAccess(arquivo);
    else
        ImportaTabelaParadox(arquivo);
}

void TFrInterbase::MostraImportaFirebird(const QString&) { PageControl1->setActivePage(TabImportaFirebird); }

void TFrInterbase::MostraImportaAccess(const QString&) { PageControl1->setActivePage(TabImportaAccess); }

// Opens the source, creates the table, optionally copies the records, then refreshes the lists.
// Whether to copy is asked first, before anything is opened. The table is committed before the
// copy starts, so a failed copy does not undo its creation.
void TFrInterbase::ImportaTabelaParadox(const QString& arquivo) {
    const bool passa = Rotinasgerais::Pergunta(QStringLiteral("Passa os Registros"));
    if (!db.Connected()) {
        ui::dialogs().Message(QStringLiteral("Nenhum banco de dados interbase aberto."));
        return;
    }
    const QString nome = NomeArquivoSemExtensao(arquivo).toUpper();
    ibsql1.Close();
    // However the import ends, the panel goes and both tables are closed.
    struct Fim {
        // The destructor covers the return on a declined creation and any exception. It runs after
        // the last message closes, so the full bar stays visible behind "Ok. Tabela Importada".
        TFrInterbase* w;
        ~Fim() {
            w->Panel7->setVisible(false);
            w->TbCria.Close();
            w->tb.Close();
        }
    } fim{this};
    TbCria.Close();
    TbCria.setDatabaseName(QString());
    TbCria.setTableName(arquivo);
    TbCria.Open();
    const int total = TbCria.RecordCount();
    Label5->clear();
    Label4->setText(QStringLiteral("de ") + QString::number(total));
    Label6->setText(text::TextoParaJanela(QStringLiteral("Importando ") + arquivo));
    // A range of 0 to 0 would make the bar a busy indicator.
    ProgressBar1->setRange(0, qMax(1, total));
    // For an empty source the range is 0 to 1 and the bar simply stays at 0.
    ProgressBar1->setValue(0);
    // There is nothing to cancel while the table is being created. bloqueiaDuranteCopia shows the
    // button once a copy exists.
    BtCancelaCopia->setVisible(false);
    Panel7->setVisible(true);
    // Painted at once, because the work that follows does not return to the event loop by itself.
    Panel7->repaint();
    tr.EnsureStarted();
    // False means the user declined the statement. No table was created, so the lists need no
    // refresh.
    if (!CriaTabelaDaOrigem(arquivo, TbCria)) return;
    // Stays true when the records were not asked for: the structure alone then counts as a
    // complete import.
    bool inteira = true;
    if (passa) {
        tb.Close();
        inteira = PassaRegistros(TbCria, nome);
    }
    // Also runs after a failed or cancelled copy, because the new table exists by then, though
    // empty.
    RecarregaListasTabelas();
    if (tr.InTransaction()) tr.Commit();
    // The window's other commands run on the transaction.
    tr.StartTransaction();
    if (inteira) ui::dialogs().Message(QStringLiteral("Ok. Tabela Importada"));
}

// Builds the create statement from the fields, indexes and key of the source and shows it to the
// user. Returns false without touching the database when the user declines; an execution error
// leaves as an exception.
bool TFrInterbase::CriaTabelaDaOrigem(const QString& arquivo, desktop::Table& origem) {
    const QStringList linhas = TextoCriaTabelaDaOrigem(NomeArquivoSemExtensao(arquivo).toUpper(),
                                                       origem.FieldDefinitions(), origem.IndexDefinitions(),
                                                       origem.KeyIndexNo());
    if (!Rotinasgerais::Pergunta(linhas.join(QLatin1Char('\n')))) return false;
    fb::Query cria(db, &tr);
    // The statement has no parameters to fill, so its text is not searched for any.
    cria.ParamCheck = false;
    cria.SQL() = linhas;
    cria.ExecSQL();
    cria.Close();
    // Other transactions cannot see a new table until its creation is committed, and the copy
    // needs it. A new transaction follows at once for the window's other commands.
    tr.Commit();
    tr.StartTransaction();
    return true;
}

// Copies on a second thread while a local event loop keeps the window painting and the cancel
// button working. To the caller it is still an ordinary call that returns when the copy has ended,
// true only if it was neither interrupted nor failed.
bool TFrInterbase::PassaRegistros(desktop::Table& origem, const QString& nome) {
    CopiaRegistrosFirebird copia(db.params(), origem.FilePath(), origem.TableType(), nome);
    // The signal is emitted on the copying thread, but the window is the receiver, so Qt queues
    // each notice and the label and bar are changed on the window's own thread.
    const auto aviso = connect(&copia, &CopiaRegistrosFirebird::RegistroCopiado, this, [this](int registro) {
        Label4->setText(QString::number(registro));
        ProgressBar1->setValue(registro);
    });
    // Called before the thread starts, so the hook can set up the copy while nothing else is using
    // it.
    if (AoIniciarCopia) AoIniciarCopia(copia);
    // Set before the cancel button appears, so a click finds the copy it has to stop.
    copia_ = &copia;
    bloqueiaDuranteCopia(true);
    {
        std::unique_ptr<QThread> fio(QThread::create([&copia] { copia.Executa(); }));
        QEventLoop espera;
        // Connected before the start, so the end cannot be missed. The quit is queued to this
        // thread: even a copy that ends before exec is reached still stops the loop.
        connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
        fio->start();
        espera.exec();
        // The finished signal comes slightly before the thread is really over, and destroying a
        // running QThread aborts the program. This wait closes that gap before fio is released.
        fio->wait();
    }
    // What the copy said before it ended is shown before its summary.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    disconnect(aviso);
    // Cleared before copia goes out of scope, since the pointer refers to a local object and a
    // later click must not reach it.
    copia_ = nullptr;
    bloqueiaDuranteCopia(false);

    const ResumoCopia& r = copia.Resumo;
    const QString vazia = QStringLiteral("nenhum registro foi passado: a tabela ") + nome + QStringLiteral(" ficou vazia");
    // Failure is tested before interruption, so an error is reported even if the user had also
    // asked to cancel. A record number above zero gives "registro 37 de 120"; zero means that no
    // single record is to blame, and the table is named instead.
    if (!r.falha.isEmpty()) {
        const QString onde = r.registro > 0 ? QStringLiteral("registro ") + QString::number(r.registro) +
                                                  QStringLiteral(" de ") + QString::number(r.total)
                                            : QStringLiteral("passagem de registros para ") + nome;
        ui::dialogs().Message(QStringLiteral("erro em [") + onde + QStringLiteral("]: ") + r.falha + QLatin1Char('\n') + vazia,
                              QStringLiteral("ERRO"), ui::Dialogs::Icon::Error);
        return false;
    }
    // The count reached is the last record dealt with, so the message names the next one: 36
    // reached of 120 reads "antes do registro 37 de 120".
    if (r.interrompida) {
        ui::dialogs().Message(QStringLiteral("passagem de registros cancelada antes do registro ") +
                              QString::number(r.alcancado + 1) + QStringLiteral(" de ") + QString::number(r.total) +
                              QStringLiteral(": ") + vazia);
        return false;
    }
    Label4->setText(QString::number(r.total));
    ProgressBar1->setValue(r.total);
    ui::dialogs().Message(QStringLiteral("concluida a passagem de registros para ") + nome);
    return true;
}

// Only asks for the stop. PassaRegistros still waits for the thread to end and then shows the
// result. Without a copy the click does nothing.
void TFrInterbase::BtCancelaCopiaClick() {
    if (copia_) copia_->Interrompe = true;
}

// Called in pairs around the copy: true collects and disables the widgets, false enables the ones
// collected and forgets them. It is needed because the local event loop would otherwise let the
// user start another command in the middle of the copy.
void TFrInterbase::bloqueiaDuranteCopia(bool bloqueia) {
    if (bloqueia) {
        // The progress panel alone answers while the copy runs.
        bloqueados_.clear();
        bloqueados_ << BitBtn1 << BitBtn6;
        // Whole pages are disabled, not their contents, so a widget inside keeps its own state.
        // Button13, for example, is still disabled when its page is enabled again.
        for (int i = 0; i < PageControl1->PageCount(); ++i)
            if (PageControl1->Pages(i) != TabBancoDados) bloqueados_ << PageControl1->Pages(i);
        // Direct children are enough, since disabling a widget also disables what is inside it.
        // The cancel button works only while Panel7 does not sit inside one of the widgets
        // disabled here.
        for (QWidget* w : TabBancoDados->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w != Panel7) bloqueados_ << w;
        for (QWidget* w : bloqueados_) w->setEnabled(false);
        BtCancelaCopia->setVisible(true);
        return;
    }
    for (QWidget* w : bloqueados_) w->setEnabled(true);
    bloqueados_.clear();
    BtCancelaCopia->setVisible(false);
}

// Qt calls this for Esc and for closing the dialog. During a copy it becomes a cancel request and
// the window stays open, because PassaRegistros is still running with this window's widgets; the
// user closes again afterwards.
void TFrInterbase::reject() {
    if (Copiando()) {
        BtCancelaCopiaClick();
        return;
    }
    QDialog::reject();
}

// ------------------------------------------------------------ "&Excluir Tabela"

void TFrInterbase::BitBtn4Click() {
    QListWidgetItem* it = ListBox1->currentItem();
    if (!it) {
        ui::dialogs().Message(QStringLiteral("Antes, selecione a tabela ao lado"));
        return;
    }
    // Kept as a string of its own, because the refresh at the end deletes the list items.
    const QString nome = it->text();
    if (!Rotinasgerais::Pergunta(QStringLiteral("excluir a tabela ") + nome)) return;
    // If the drop throws, the success message and the refresh are both skipped and the list stays
    // as it was.
    ExcluiTabela(nome);
    ui::dialogs().Message(QStringLiteral("tabela excluida"));
    RecarregaListasTabelas();
}

void TFrInterbase::ExcluiTabela(const QString& nome) {
    // The window's statements on the table are let go and its transaction
    // ended (a retaining commit would keep the table in use); the drop then
    // runs and is committed at once in a transaction of its own that waits a
    // few seconds at most for a table another connection holds.
    for (fb::Query* q : {&ibsql1, &ibrdb, &qrtipo, &Qrs, &QrEstruIb, &QrNovoSystb, &QrViews, &qr, &qr1, &qr2, &qr3})
        q->Close();
    tb.Close();
    if (tr.InTransaction()) tr.Commit();
    if (trLeitura.InTransaction()) trLeitura.Commit();
    db.ReleaseIdleStatements();
    try {
        Rotinasfirebird::ExecutaEmTransacaoUnica(db, {QStringLiteral("Drop Table ") + TInfConsulta::NomeSql(nome)},
                                                 kEsperaExclusao);
    } catch (...) {
        // The transaction was ended for the drop, so it is started again on failure as well as on
        // success. The error is then passed on for the caller to report.
        tr.StartTransaction();
        throw;
    }
    tr.StartTransaction();
}

// Reads the names once and fills both table lists from them, so the two agree. Called after an
// import and after a drop, and the CheckBox8 option applies to both.
void TFrInterbase::RecarregaListasTabelas() {
    const QStringList nomes = fb::catalog::TableNames(db, CheckBox8->isChecked());
    ListBox1->clear();
    ListBox1->addItems(text::ItensParaJanela(nomes));
    ListBox21->clear();
    ListBox21->addItems(text::ItensParaJanela(nomes));
    // Skipped for an empty list, which has no first row. ListBox22 is cleared after this
    // selection, so it ends up empty whatever the selection set off.
    if (ListBox21->count() > 0) ListBox21->setCurrentRow(0);
    ListBox22->clear();
}

}  // namespace pranchelo
