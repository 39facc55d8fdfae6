/*
 * Lets the user pick folders, runs a survey of their XML files and shows the resulting table in a
 * grid. Button3Click fills ListBox1 and the file count; Examina copies that list into a local
 * survey, runs it and then reopens the grid through AbreConsultaTiposXmls. While the survey runs,
 * pesquisa_ points at it, and the cancel button and the window's close event stop it through that
 * pointer. The grid holds an open query from dmarquivos, which has to be released before a new one
 * is set, before the page is left and before the window closes.
 */
#include "tools/xmlcontrol/PaginaTiposXmls.h"

#include "common/ProtegeJanela.h"
#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/PesquisaTiposXmls.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraduto {

// Empty unless someone sets it, and shared by all instances; Examina tests it first because
// calling an empty std::function throws.
std::function<void(PesquisaTiposXmls&)> PaginaTiposXmls::AoIniciar;

namespace {
using controles::Botao;
// Section and key of the setting where Button3Click keeps the last chosen folder.
const QString kDiretorios = QStringLiteral("DIRETORIOS");
const QString kChave = QStringLiteral("TIPOS_ARQUIVOS_XMLS");

QWidget* Aba(ui::PageControl* abas, const char* nome, const QString& titulo) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    abas->addPage(w, titulo);
    return w;
}
}  // namespace

PaginaTiposXmls::PaginaTiposXmls(TFrInicialMiraduto& janela) : QObject(&janela), w_(janela) {
    QWidget* p = janela.TabSheet3;
    auto* l = new QVBoxLayout(p);
    l->addWidget(controles::Titulo(p, QStringLiteral("TIPOS DE ARQUIVOS XML")));
    auto* b = new QHBoxLayout;
    BitBtn1 = Botao(p, "BitBtn1", QStringLiteral("&Retornar"));
    Button3 = Botao(p, "Button3", QStringLiteral("Seleciona Pastas"));
    Button5 = Botao(p, "Button5", QStringLiteral("Examina Tipos"));
    Button8 = Botao(p, "Button8", QStringLiteral("Examina NFe"));
    Button7 = Botao(p, "Button7", QStringLiteral("Abre consulta"));
    BtnCancela = Botao(p, "BtnCancela", QStringLiteral("Cancela"));
    // Visible only between the start and the end of a run in Examina.
    BtnCancela->setVisible(false);
    CheckBox1 = new QCheckBox(QStringLiteral("Somente nfeProc"), p);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    for (QWidget* x : std::initializer_list<QWidget*>{BitBtn1, Button3, Button5, Button8, Button7, BtnCancela, CheckBox1})
        b->addWidget(x);
    b->addStretch();
    l->addLayout(b);
    Label2 = new QLabel(QStringLiteral("quantidade: 0"), p);
    Label2->setObjectName(QStringLiteral("Label2"));
    l->addWidget(Label2);
    ProgressBar1 = new QProgressBar(p);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The maximum is set for each run, from the count of the folders chosen at that time.
    ProgressBar1->setMinimum(0);
    ProgressBar1->setVisible(false);
    l->addWidget(ProgressBar1);

    Abas = new ui::PageControl(p);
    Abas->setObjectName(QStringLiteral("PageControlTab3"));
    l->addWidget(Abas, 1);
    QWidget* diretorios = Aba(Abas, "TabSheet3_1", QStringLiteral("DIRETORIOS"));
    auto* ld = new QVBoxLayout(diretorios);
    ListBox1 = new QListWidget(diretorios);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto* r1 = new QLabel(QStringLiteral("pastas"), diretorios);
    r1->setBuddy(ListBox1);
    ld->addWidget(r1);
    ld->addWidget(ListBox1, 2);
    MemoSaida = new QPlainTextEdit(diretorios);
    MemoSaida->setObjectName(QStringLiteral("MemoSaida"));
    MemoSaida->setReadOnly(true);
    auto* r2 = new QLabel(QStringLiteral("ocorrências da última pesquisa"), diretorios);
    r2->setBuddy(MemoSaida);
    ld->addWidget(r2);
    ld->addWidget(MemoSaida, 1);
    QWidget* consulta = Aba(Abas, "TabSheet3_2", QStringLiteral("CONSULTA"));
    auto* lc = new QVBoxLayout(consulta);
    DBGrid1 = new ui::DBGrid(consulta);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* r3 = new QLabel(QStringLiteral("tipos de arquivos xml (duplo click abre o arquivo)"), consulta);
    r3->setBuddy(DBGrid1);
    lc->addWidget(r3);
    lc->addWidget(DBGrid1, 1);

    controles::Liga(BitBtn1, this, &PaginaTiposXmls::BitBtn1Click);
    controles::Liga(Button3, this, &PaginaTiposXmls::Button3Click);
    controles::Liga(Button5, this, &PaginaTiposXmls::Button5Click);
    controles::Liga(Button8, this, &PaginaTiposXmls::Button8Click);
    connect(Button7, &QPushButton::clicked, this, [this] { janela::Protege([this] { AbreConsultaTiposXmls(QString()); }); });
    // Uses clicked rather than toggled, so only the user's own click reopens the table, not a
    // setChecked made by code.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { janela::Protege([this] { AbreConsultaTiposXmls(QString()); }); });
    connect(BtnCancela, &QPushButton::clicked, this, [this] {
        // Only raises a flag: the run ends when the survey notices it, and Examina then carries on
        // after ExecutaEmFio. Outside a run the pointer is null and the click does nothing.
        if (pesquisa_) pesquisa_->Interrompe = true;
    });
    connect(DBGrid1, &ui::DBGrid::titleClicked, this, [this](int coluna) {
        // The field name of the clicked column becomes the order, so a click on the NOMEARQ title
        // reopens the table ordered by NOMEARQ.
        janela::Protege([this, coluna] { AbreConsultaTiposXmls(DBGrid1->Column(coluna).FieldName()); });
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid1DblClick(); }); });
    // Closing the window during a survey cancels it; otherwise the grid
    // gives its query back before the database closes.
    janela.installEventFilter(this);

    // The current set of links is read, one entry is changed and the whole set is handed back, so
    // that links made by other pages are kept.
    TFrInicialMiraduto::Ligacoes ligacoes = janela.ligacoes();
    ligacoes.TiposArquivosXmls = [this] { Button2Click(); };
    janela.Liga(ligacoes);
}

bool PaginaTiposXmls::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == &w_ && evento->type() == QEvent::Close) {
        if (pesquisa_) {
            // The survey lives on Examina's stack and Examina still updates the widgets after it,
            // so the window must outlast the run. The close is refused and only the interruption
            // is asked for; the user closes again once the run has ended.
            pesquisa_->Interrompe = true;
            evento->ignore();
            return true;
        }
        // The event is not consumed here: after the grid is released it goes on to the base class
        // and the window closes.
        if (dmarquivos) janela::Protege([this] { dmarquivos->LiberaGrade(DBGrid1); });
    }
    return QObject::eventFilter(alvo, evento);
}

void PaginaTiposXmls::Button2Click() { Abas->setActivePageIndex(0); }

void PaginaTiposXmls::BitBtn1Click() {
    if (dmarquivos) dmarquivos->LiberaGrade(DBGrid1);
    w_.BitBtn1Click();
}

void PaginaTiposXmls::Button3Click() {
    const QString programa = Rotinasgerais::DiretorioAplicacao();
    QString inicio = ServicoAtual.LeIni(kDiretorios, kChave, programa);
    // Falls back to the application folder when the remembered one has since been removed or
    // renamed.
    if (!Rotinasgerais::ExisteDiretorio(inicio)) inicio = programa;
    ListBox1->clear();
    w_.PastaEscolhida.clear();
    // Zeroed before the call so that an exception from SelecionaPastas does not leave the count of
    // the former folders beside the emptied list.
    QuantidadeCalculada = 0;
    QuantidadeCalculada = w_.SelecionaPastas(inicio, ListBox1);
    Label2->setText(QStringLiteral("quantidade: ") + Rotinasgerais::Str(QuantidadeCalculada));
    // Saved only when files were counted, so a choice that yields nothing leaves the remembered
    // folder as it was.
    if (QuantidadeCalculada > 0) ServicoAtual.GravaIni(kDiretorios, kChave, w_.PastaEscolhida);
    Abas->setActivePageIndex(0);
}

void PaginaTiposXmls::Button5Click() { Examina(false); }

void PaginaTiposXmls::Button8Click() { Examina(true); }

void PaginaTiposXmls::Examina(bool somenteNfe) {
    if (ListBox1->count() == 0) {
        Abas->setActivePageIndex(0);
        ui::ShowMessage(QStringLiteral("antes, selecione as pastas"));
        return;
    }
    QStringList pastas;
    // The survey gets plain strings and so does not depend on the list widget while it runs.
    for (int i = 0; i < ListBox1->count(); ++i) pastas << ListBox1->item(i)->text();
    dmdb->GaranteConexao();
    // Takes the connection parameters rather than the connection held by dmdb. As a local object
    // it is destroyed on return, so pesquisa_ must not keep its address beyond the run.
    PesquisaTiposXmls pesquisa(dmdb->db.params(), pastas,
                               somenteNfe ? PesquisaTiposXmls::Tipo::Nfe : PesquisaTiposXmls::Tipo::Todos);
    ProgressBar1->setMaximum(QuantidadeCalculada);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    // The value is capped because files may have appeared since the count: with 10 counted, the
    // twelfth file read still sets 10. The connection ends when the survey is destroyed.
    connect(&pesquisa, &PesquisaTiposXmls::ArquivoLido, ProgressBar1,
            [this](int lidos) { ProgressBar1->setValue(qMin(lidos, ProgressBar1->maximum())); });
    if (AoIniciar) AoIniciar(pesquisa);
    MemoSaida->clear();
    const QList<QWidget*> botoes{BitBtn1, Button3, Button5, Button8, Button7, CheckBox1};
    // The window keeps answering during the run so that it can be cancelled; these controls are
    // blocked so that none of them starts a second survey or changes the list meanwhile.
    for (QWidget* x : botoes) x->setEnabled(false);
    BtnCancela->setVisible(true);
    pesquisa_ = &pesquisa;
    pesquisa.ExecutaEmFio();
    pesquisa_ = nullptr;
    BtnCancela->setVisible(false);
    for (QWidget* x : botoes) x->setEnabled(true);
    ProgressBar1->setVisible(false);
    // Filled before the failure test, so the lines on single files can be read even when the run
    // ends in the exception below.
    MemoSaida->setPlainText(text::TextoParaJanela(pesquisa.Linhas));
    if (!pesquisa.Falha.isEmpty())
        throw consulta::ErroConsulta(QStringLiteral("a pesquisa não foi gravada; a tabela guarda a pesquisa anterior\n") +
                                     pesquisa.Falha);
    // Reopened after an interrupted run too, since the grid then shows the earlier survey that the
    // table still holds.
    AbreConsultaTiposXmls(QString());
    if (pesquisa.Interrompida) {
        ui::ShowMessage(QStringLiteral("operação interrompida após ") + Rotinasgerais::Str(pesquisa.Lidos) +
                        QStringLiteral(" arquivos lidos; a tabela guarda a pesquisa anterior"));
        return;
    }
    QString texto = QStringLiteral("operação concluída (") + Rotinasgerais::Str(pesquisa.Gravados) +
                    QStringLiteral(") arquivos processados");
    if (pesquisa.Substituidos > 0)
        texto += QStringLiteral("\ncaracteres gravados como \"?\": ") + Rotinasgerais::Str(pesquisa.Substituidos);
    ui::ShowMessage(texto);
}

void PaginaTiposXmls::AbreConsultaTiposXmls(const QString& ordem) {
    dmarquivos->LiberaGrade(DBGrid1);
    // UPPER makes the comparison ignore case, so nfeProc and NFEPROC both match.
    const QString condicao = CheckBox1->isChecked() ? QStringLiteral("UPPER( NODE1 ) = 'NFEPROC'") : QString();
    DBGrid1->setDataSource(dmarquivos->CsTiposXmls(condicao, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 200);
    Abas->setActivePageIndex(1);
}

void PaginaTiposXmls::DBGrid1DblClick() {
    // A grid without a consultation, or without a row, does nothing.
    fb::Query* q = DBGrid1->DataSet();
    // The order of the tests matters: the pointer is checked before it is used, and the query is
    // known to be open before its rows are asked about.
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return;
    const QString caminho = std::as_const(*q).FieldByName(QStringLiteral("NOMEARQ")).AsString();
    if (caminho.isEmpty()) return;
    if (Rotinasgerais::Pergunta(QStringLiteral("quer ver o arquivo ") + caminho)) Rotinasgerais::AbreArquivo(caminho);
}

}  // namespace miraduto
