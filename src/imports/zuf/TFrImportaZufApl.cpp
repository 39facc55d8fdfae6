#include "imports/zuf/TFrImportaZufApl.h"

#include "imports/zuf/SinkLinhasZuf.h"

#include "app/JanelaSobDemanda.h"
#include "app/Rotinasgerais.h"
#include "app/TFrConsultaApl.h"
#include "db/application/Tdmdbapl.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

TFrImportaZufApl* FrImportaZufApl = nullptr;

TFrImportaZufApl& FrImportaZufAplJanela() { return JanelaSobDemanda(FrImportaZufApl); }

namespace {

Tdmarquivosapl& Consultas() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Runs an action of a button; a failure goes to the standard error box.
template <class F>
void Protege(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

}  // namespace

TFrImportaZufApl::TFrImportaZufApl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrImportaZufApl"));
    MostraModal = [this] { return exec(); };
    ParametrosBanco = [] { return Dmdbapl().db.params(); };
    MontaJanela();
}

void TFrImportaZufApl::MontaJanela() {
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Importa informações do  geradas pelo ZUF para o DB da APL"), this);
    titulo->setObjectName(QStringLiteral("LabelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(titulo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    // Page 1: the run and its listing.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    auto* botoes = new QHBoxLayout;
    Button1 = Botao(TabSheet1, "Button1", QStringLiteral("&Importa Informações ZUF"));
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("Campos ultimo registro gravado"));
    Button11 = Botao(TabSheet1, "Button11", QStringLiteral("Autos e Denuncias no ZUF importado"));
    BtCancela = Botao(TabSheet1, "BtCancela", QStringLiteral("Cancela"));
    BtCancela->setVisible(false);
    BitBtn40 = Botao(TabSheet1, "BitBtn40", QStringLiteral("Examina Registros não Importados"));
    BitBtn21 = Botao(TabSheet1, "BitBtn21", QStringLiteral("&Retorna"));
    for (QPushButton* b : {Button1, BitBtn1, Button11, BitBtn40, BtCancela, BitBtn21}) botoes->addWidget(b);
    botoes->addStretch(1);
    l1->addLayout(botoes);
    auto* estado = new QHBoxLayout;
    Label1 = new QLabel(TabSheet1);
    Label1->setObjectName(QStringLiteral("Label1"));
    LabelLinhas = new QLabel(TabSheet1);
    LabelLinhas->setObjectName(QStringLiteral("LabelLinhas"));
    estado->addWidget(Label1, 1);
    estado->addWidget(LabelLinhas);
    l1->addLayout(estado);
    auto* listagem = new QHBoxLayout;
    ListBox1 = new QListWidget(TabSheet1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    listagem->addWidget(ListBox1, 2);
    listagem->addWidget(Memo1, 1);
    l1->addLayout(listagem, 1);
    PageControl1->addPage(TabSheet1, QStringLiteral("Importa"));

    // Page 2: a grid that nothing fills, as the window always had it.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    StringGrid1 = new QTableWidget(5, 5, TabSheet2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    BitBtn2 = Botao(TabSheet2, "BitBtn2", QStringLiteral("&Retorna"));
    l2->addWidget(StringGrid1, 1);
    l2->addWidget(BitBtn2, 0, Qt::AlignLeft);
    PageControl1->addPage(TabSheet2, QStringLiteral("Campos"));

    // Page 5: the lines the imports kept raw.
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* l5 = new QVBoxLayout(TabSheet5);
    auto* titulo5 = new QLabel(QStringLiteral("REGISTROS NÃO IMPORTADOS"), TabSheet5);
    titulo5->setObjectName(QStringLiteral("Label5"));
    DBGrid17 = new ui::DBGrid(TabSheet5);
    DBGrid17->setObjectName(QStringLiteral("DBGrid17"));
    BitBtn41 = Botao(TabSheet5, "BitBtn41", QStringLiteral("&Retorna"));
    l5->addWidget(titulo5);
    l5->addWidget(DBGrid17, 1);
    l5->addWidget(BitBtn41, 0, Qt::AlignLeft);
    PageControl1->addPage(TabSheet5, QStringLiteral("Não importados"));

    Rotinasgerais::EscondeAbas(PageControl1);

    connect(Button1, &QPushButton::clicked, this, [this] { Protege([this] { Button1Click(); }); });
    connect(BtCancela, &QPushButton::clicked, this, [this] { CancelaClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { PageControl1->setActivePage(TabSheet2); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { PageControl1->setActivePage(TabSheet1); });
    connect(Button11, &QPushButton::clicked, this,
            [this] { Protege([] { FrConsultaAplJanela().ConsultaAutosDenuncias(); }); });
    connect(BitBtn21, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn40, &QPushButton::clicked, this, [this] { Protege([this] { MostraNaoImportados(QString()); }); });
    connect(BitBtn41, &QPushButton::clicked, this, [this] {
        Protege([this] { Consultas().LiberaGrade(DBGrid17); });
        PageControl1->setActivePage(TabSheet1);
    });
}

void TFrImportaZufApl::MostraNaoImportados(const QString& ordem) {
    Tdmarquivosapl& dm = Consultas();
    dm.LiberaGrade(DBGrid17);
    // Every batch's lines, by batch and key unless an order is given.
    ui::DataSource* ds = dm.CsZuf_RegsNaoImportados(QString(), ordem);
    if (!ds) return;
    DBGrid17->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid17, 700);
    PageControl1->setActivePage(TabSheet5);
}

void TFrImportaZufApl::LiberaGrades() {
    if (!dmarquivosapl) return;
    dmarquivosapl->LiberaGrade(DBGrid17);
}

void TFrImportaZufApl::done(int r) {
    LiberaGrades();
    QDialog::done(r);
}

void TFrImportaZufApl::Execute() {
    // The application database is opened for the window and closed after
    // it, unless someone else had it open already.
    const bool abriu = !Dmdbapl().db.Connected();
    if (abriu) Dmdbapl().AbreBancoDeDados();
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePage(TabSheet1);
    setWindowState(windowState() | Qt::WindowMaximized);
    MostraModal();
    if (abriu && Dmdbapl().db.Connected()) Dmdbapl().FechaBancoDeDados();
}

void TFrImportaZufApl::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // A running import is cancelled first; the window stays.
        if (importacao_) {
            CancelaClick();
            return;
        }
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrImportaZufApl::CancelaClick() {
    if (importacao_) importacao_->Interrompe = true;
}

void TFrImportaZufApl::ImportaZufApl() {
    Tdmarquivosapl& dm = Consultas();
    ui::FileDialog& dlg = dm.OpenDialog1;
    dlg.InitialDir = dm.LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_ZUF"), QString());
    dlg.Filter = QStringLiteral("ARQUIVOS TXT (*.txt);;arquivos OS (*.OS);;todos os arquivos (*.*)");
    dlg.FileName.clear();
    if (!dlg.Execute()) return;
    const QString nome = dlg.FileName;

    const VerificacaoZuf v =
        VerificaZufJaImportado(nome, [&dm](const QString& id) { return dm.Zuf_IdArqZufJaImportado(id); });
    if (v.naoAberto) {
        ui::ShowMessage(MensagemZufNaoAberto(nome));
        return;
    }
    if (v.JaImportado()) {
        ui::ShowMessage(MensagemZufJaImportado(nome, v.importadas));
        ui::ShowMessage(QStringLiteral("operação cancelada"));
        return;
    }
    if (v.SemIdentificacao()) ui::ShowMessage(AvisoZufSemIdentificacao(nome));

    Label1->setText(QDir::toNativeSeparators(QFileInfo(nome).absoluteFilePath()));
    dm.GravaIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_ZUF"),
                QDir::toNativeSeparators(QFileInfo(nome).absolutePath()) + QDir::separator());
    ListBox1->clear();
    Memo1->clear();
    LabelLinhas->clear();

    ImportacaoZuf importacao(ParametrosBanco(), nome);
    importacao_ = &importacao;
    if (AoLerLinha) importacao.AoLerLinha = [this, &importacao](int n) { AoLerLinha(importacao, n); };
    connect(&importacao, &ImportacaoZuf::LinhasListadas, this,
            [this](const QStringList& lista, const QStringList& memo, int lidas) {
                ListBox1->addItems(lista);
                for (const QString& m : memo) Memo1->appendPlainText(m);
                LabelLinhas->setText(QString::number(lidas));
            });
    Button1->setEnabled(false);
    BtCancela->setVisible(true);
    std::unique_ptr<QThread> fio(QThread::create([&importacao] { importacao.Executa(); }));
    QEventLoop espera;
    connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
    fio->start();
    espera.exec();
    fio->wait();
    // The last report was queued before the thread ended.
    QCoreApplication::sendPostedEvents(this);
    importacao_ = nullptr;
    BtCancela->setVisible(false);
    Button1->setEnabled(true);
    Resumo = importacao.Resumo;
    if (Resumo.gravada) CodigoImp = QString::number(Resumo.lote);

    QString texto = TextoResumoImportacaoZuf(Resumo);
    if (!Resumo.arquivoResumo.isEmpty()) texto += QStringLiteral("\nresumo gravado em ") + Resumo.arquivoResumo;
    ui::ShowMessage(texto);
    if (Resumo.gravada) ui::ShowMessage(QStringLiteral("operação concluída"));
}

TFrImportaZufApl::~TFrImportaZufApl() = default;

GravacaoZuf TFrImportaZufApl::Grava(const char* codigo, const QStringList& campos) {
    const GravadorZuf* g = GravadorZufDoCodigo(QString::fromLatin1(codigo));
    GravacaoZuf r;
    r.gravador = g;
    if (g && g->GravaAlgo() && !destino_) {
        r.mensagem = QStringLiteral("nenhum destino para as linhas da importação");
        r.textoMostrado = r.textoErro = QStringLiteral("erro rotina TFrImportaZufApl::") + QLatin1String(g->metodo) +
                                        QStringLiteral("\n\n") + r.mensagem;
        return r;
    }
    SinkMemoriaZuf nenhum;
    return GravaLinhaZuf(*g, campos, CodigoImp, destino_ ? *destino_ : static_cast<SinkLinhasZuf&>(nenhum));
}

GravacaoZuf TFrImportaZufApl::AtribuiContribInscrito(const QStringList& campos) { return Grava("2012", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiContador(const QStringList& campos) { return Grava("2022", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiContadorEmp(const QStringList& campos) { return Grava("2032", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiResponsavel(const QStringList& campos) { return Grava("2042", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiRespOutrasEmp(const QStringList& campos) { return Grava("2052", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiEstabEspecial(const QStringList& campos) { return Grava("2062", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiEditalContrib(const QStringList& campos) { return Grava("2072", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAudipDocto(const QStringList& campos) { return Grava("2082", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidf(const QStringList& campos) { return Grava("2122", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfDocto(const QStringList& campos) { return Grava("2132", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfHist(const QStringList& campos) { return Grava("2142", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfDoctoHist(const QStringList& campos) { return Grava("2152", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiCpt(const QStringList& campos) { return Grava("2162", campos); }
GravacaoZuf TFrImportaZufApl::EcfContribCredenciado(const QStringList& campos) { return Grava("2172", campos); }
GravacaoZuf TFrImportaZufApl::EcfEquip(const QStringList& campos) { return Grava("2182", campos); }
GravacaoZuf TFrImportaZufApl::EcfEquipContrib(const QStringList& campos) { return Grava("2192", campos); }
GravacaoZuf TFrImportaZufApl::EcfAtestInterv(const QStringList& campos) { return Grava("2202", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAtendEquipEcf(const QStringList& campos) { return Grava("2212", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiClasseEquipEcf(const QStringList& campos) { return Grava("2222", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiMarcaEquipEcf(const QStringList& campos) { return Grava("2232", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiVersaoTipoEquipEcf(const QStringList& campos) { return Grava("2242", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiModeloEquipEcf(const QStringList& campos) { return Grava("2252", campos); }
GravacaoZuf TFrImportaZufApl::ArrecPorteInspetSubseg(const QStringList& campos) { return Grava("2262", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAutoInfracao(const QStringList& campos) { return Grava("2272", campos); }
GravacaoZuf TFrImportaZufApl::AiDeParcelamento(const QStringList& campos) { return Grava("2312", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiServidor(const QStringList& campos) { return Grava("2322", campos); }
GravacaoZuf TFrImportaZufApl::AiDeOcorrParcelam(const QStringList& campos) { return Grava("2422", campos); }
GravacaoZuf TFrImportaZufApl::MotivoSuspExigib(const QStringList& campos) { return Grava("2432", campos); }
GravacaoZuf TFrImportaZufApl::Parcelamentos(const QStringList& campos) { return Grava("2472", campos); }
GravacaoZuf TFrImportaZufApl::ParcelamParcelasPgtos(const QStringList& campos) { return Grava("2482", campos); }
GravacaoZuf TFrImportaZufApl::ParcelamParcelas(const QStringList& campos) { return Grava("2492", campos); }
GravacaoZuf TFrImportaZufApl::RecursoAutoDistrib(const QStringList& campos) { return Grava("2532", campos); }
GravacaoZuf TFrImportaZufApl::ZufCadSituacaoAuto(const QStringList& campos) { return Grava("2542", campos); }
GravacaoZuf TFrImportaZufApl::ContribGrupoReceita(const QStringList& campos) { return Grava("2682", campos); }
GravacaoZuf TFrImportaZufApl::ContribReceita(const QStringList& campos) { return Grava("2692", campos); }
GravacaoZuf TFrImportaZufApl::ArrecContribPgm(const QStringList& campos) { return Grava("2702", campos); }
GravacaoZuf TFrImportaZufApl::DaeHistorico(const QStringList& campos) { return Grava("2712", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiDae(const QStringList& campos) { return Grava("2722", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiIcmsNormal(const QStringList& campos) { return Grava("21142", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiIcmsAntecip(const QStringList& campos) { return Grava("21152", campos); }
