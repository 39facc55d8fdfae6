#include "tools/ncm/Consultasdiversas.h"
#include "common/PerguntaSeAbre.h"

#include "common/CadastroPagina.h"
#include "common/Geralbrevanton_4.h"
#include "common/QueryPool.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/InfNcmCodigo.h"
#include "tools/ncm/Libncm_geral.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "text/LeitorLinhas.h"
#include "text/EscritorArquivo.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zelmonte {

TFrConsultasDiversas* FrConsultasDiversas = nullptr;

namespace {

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

// The code's first four digits, leading zero restored: its position.
qint64 PosicaoDoCodigo(qint64 codigo) { return codigo / 10000; }

}  // namespace

TFrConsultasDiversas::TFrConsultasDiversas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConsultasDiversas"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // ---------------------------------------------------------- the list
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    {
        auto* l = new QVBoxLayout(TabSheet1);
        auto* topo = new QHBoxLayout;
        auto* filtro = new QGroupBox(QStringLiteral(" Filtro "), TabSheet1);
        auto* fl = new QHBoxLayout(filtro);
        ComboBox1 = new QComboBox(filtro);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        Edit1 = new QLineEdit(filtro);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        auto* rc = new QLabel(QStringLiteral("Campo"), filtro);
        rc->setBuddy(ComboBox1);
        auto* rt = new QLabel(QStringLiteral("Conteúdo"), filtro);
        rt->setBuddy(Edit1);
        RadioInicio = new QRadioButton(QStringLiteral("Inicio do campo"), filtro);
        RadioInicio->setObjectName(QStringLiteral("RadioInicio"));
        RadioQualquer = new QRadioButton(QStringLiteral("qualquer parte do campo"), filtro);
        RadioQualquer->setObjectName(QStringLiteral("RadioQualquer"));
        RadioInicio->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{rc, ComboBox1, rt, Edit1, RadioInicio, RadioQualquer})
            fl->addWidget(w);
        topo->addWidget(filtro);
        Button1 = Botao(TabSheet1, "Button1", QStringLiteral("nota de capítulo"));
        Button2 = Botao(TabSheet1, "Button2", QStringLiteral("correlação NBM"));
        Button3 = Botao(TabSheet1, "Button3", QStringLiteral("Exporta em Planilha"));
        Button4 = Botao(TabSheet1, "Button4", QStringLiteral("Exporta em SQL para Novo CAD_NCM"));
        // Entries without an action: shown, and visibly disabled.
        for (QPushButton* b : {Button1, Button2}) {
            b->setEnabled(false);
            b->setToolTip(QStringLiteral("sem ação"));
        }
        // The actions on a row of their own under the filter: both rows fit
        // a narrow screen.
        topo->addStretch();
        l->addLayout(topo);
        auto* acoes = new QHBoxLayout;
        // The way back, as the loaded table's page has it.
        QPushButton* retornar = Botao(TabSheet1, "BitBtnRetornarTabela", QStringLiteral("&Retornar"));
        connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
        acoes->addWidget(retornar);
        for (QPushButton* b : {Button1, Button2, Button3, Button4}) acoes->addWidget(b);
        acoes->addStretch();
        l->addLayout(acoes);
        DBGrid1 = new ui::DBGrid(TabSheet1);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        l->addWidget(DBGrid1, 1);
    }
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));

    // ---------------------------------------------------- the code lookup
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    {
        auto* l = new QVBoxLayout(TabSheet2);
        auto* topo = new QHBoxLayout;
        Edit2 = new QLineEdit(TabSheet2);
        Edit2->setObjectName(QStringLiteral("Edit2"));
        auto* r = new QLabel(QStringLiteral("&Digite o código a consultar e tecle <ENTER>"), TabSheet2);
        r->setBuddy(Edit2);
        // The way back, as the loaded table's page has it.
        QPushButton* retornar = Botao(TabSheet2, "BitBtnRetornarCodigo", QStringLiteral("&Retornar"));
        connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
        topo->addWidget(retornar);
        topo->addWidget(r);
        topo->addWidget(Edit2);
        topo->addStretch();
        l->addLayout(topo);
        StringGrid1 = new QTableWidget(TabSheet2);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid1->setColumnCount(2);
        StringGrid1->setColumnWidth(0, 128);
        StringGrid1->setColumnWidth(1, 773);
        StringGrid1->verticalHeader()->setDefaultSectionSize(48);
        StringGrid1->horizontalHeader()->hide();
        StringGrid1->verticalHeader()->hide();
        StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(StringGrid1, 1);
    }
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));

    // -------------------------------------------------- the unified table
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    {
        auto* l = new QVBoxLayout(TabSheet3);
        auto* topo = new QHBoxLayout;
        BitBtn1 = Botao(TabSheet3, "BitBtn1", QStringLiteral("&Retornar"));
        Button5 = Botao(TabSheet3, "Button5", QStringLiteral("Importa SVC"));
        LabelContador = new QLabel(QStringLiteral("0"), TabSheet3);
        LabelContador->setObjectName(QStringLiteral("LabelContador"));
        LabelContador->hide();
        topo->addWidget(BitBtn1);
        topo->addWidget(Button5);
        topo->addWidget(LabelContador);
        topo->addStretch();
        l->addLayout(topo);
        DBGrid2 = new ui::DBGrid(TabSheet3);
        DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
        l->addWidget(DBGrid2, 1);
    }
    PageControl1->addPage(TabSheet3, QStringLiteral("TabSheet3"));
    Rotinasgerais::EscondeAbas(PageControl1);

    const auto liga = [this](QPushButton* b, void (TFrConsultasDiversas::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { registros::ExecutaTratando([this, h] { (this->*h)(); }); });
    };
    liga(Button3, &TFrConsultasDiversas::Button3Click);
    liga(Button4, &TFrConsultasDiversas::Button4Click);
    liga(Button5, &TFrConsultasDiversas::Button5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { registros::ExecutaTratando([this] { Edit1KeyPress(); }); });
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { registros::ExecutaTratando([this] { Edit2KeyPress(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid1DblClick(); }); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::reject);
    MostraModal = [this] { return exec(); };
}

TFrConsultasDiversas::~TFrConsultasDiversas() {
    consulta::QueryPool::LiberaGrade(DBGrid2);
    DBGrid1->setDataSource(nullptr);
    if (FrConsultasDiversas == this) FrConsultasDiversas = nullptr;
}

int TFrConsultasDiversas::mostra() { return MostraModal(); }

void TFrConsultasDiversas::Execute(int tipo) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    if (tipo == 1) ConsultaTabelaNcm();
    else if (tipo == 2) ConsultaCodigoNcm();
    else ui::dialogs().Message(QStringLiteral("tipo de consulta não previsto: ") + QString::number(tipo));
}

void TFrConsultasDiversas::ConsultaTabelaNcm() {
    PageControl1->setActivePage(TabSheet1);
    DBGrid1->setDataSource(dmtabelas->AbreQrNcm(QString()));
    ComboBox1->clear();
    ComboBox1->addItems(text::ItensParaJanela(dmtabelas->QrNcm.FieldNames()));
    ComboBox1->setCurrentIndex(0);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 800);
    struct Fecha {
        TFrConsultasDiversas* w;
        ~Fecha() {
            w->DBGrid1->setDataSource(nullptr);
            dmtabelas->QrNcm.Close();
        }
    } fecha{this};
    mostra();
}

void TFrConsultasDiversas::ConsultaCodigoNcm() {
    PageControl1->setActivePage(TabSheet2);
    Edit2->setFocus();
    mostra();
}

void TFrConsultasDiversas::MostraNcmUnificado() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    ExibeNcmUnificado(QString());
    struct Libera {
        TFrConsultasDiversas* w;
        ~Libera() { dmdb->LiberaGrade(w->DBGrid2); }
    } libera{this};
    mostra();
}

void TFrConsultasDiversas::ExibeNcmUnificado(const QString& ordem) {
    dmdb->LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(dmdb->AbreCadNcmUnificado(ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 500);
    PageControl1->setActivePage(TabSheet3);
}

void TFrConsultasDiversas::Edit1KeyPress() {
    dmtabelas->FiltraQrNcm(ComboBox1->currentText(), RadioInicio->isChecked() ? QStringLiteral("0") : QStringLiteral("1"),
                           Edit1->text().toUpper());
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 800);
}

void TFrConsultasDiversas::DBGrid1DblClick() {
    const fb::Query& q = dmtabelas->QrNcm;
    if (!q.Active() || q.IsEmpty()) return;
    TInfNcmCodigo codigo(q.FieldByName(QStringLiteral("CODIGO")).AsString());
    if (!codigo.Ok()) return;
    dmdb->PreencheObjInfNcm(codigo);
    codigo.MostraDados();
}

// ------------------------------------------------------------- exports

void TFrConsultasDiversas::Button3Click() {
    ui::FileDialog& d = dmdb->SaveDialog1;
    d.InitialDir = Rotinasgerais::PastaTmp();
    d.FileName = QStringLiteral("TabelaNCM_exportado.csv");
    if (!d.Execute()) return;
    const QString arquivo = d.FileName;
    fb::Query& q = dmtabelas->QrNcm;
    text::EscritorArquivo f(arquivo);
    if (!f.Abre()) {
        ui::dialogs().Message(f.Erro());
        return;
    }
    // The list as the grid shows it (filtered), a value holding "|", a quote
    // or a line break between quotes, so that the unified table's import
    // reads it back.
    if (!q.Active() || q.IsEmpty()) {
        if (!f.Conclui()) {
            ui::dialogs().Message(f.Erro());
            return;
        }
        ui::dialogs().Message(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    const int linha = q.RecNo();
    // A failed write is sticky: the rows stop, and Conclui says it.
    bool escreveu = f.Escreve(text::Cp1252::encode(q.FieldNames().join(QLatin1Char('|')) + QStringLiteral("\r\n")));
    for (q.First(); escreveu && !q.Eof(); q.Next()) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i)
            campos << Rotinasgerais::CampoCsvSemAspas(std::as_const(q).Fields(i).AsString(), QStringLiteral("|"));
        escreveu = f.Escreve(text::Cp1252::encode(campos.join(QLatin1Char('|')) + QStringLiteral("\r\n")));
    }
    q.setRecNo(linha);
    if (!f.Conclui()) {
        ui::dialogs().Message(f.Erro());
        return;
    }
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("exportado para ") + arquivo + QStringLiteral(". Quer vê-lo"),
                                  arquivo);
}

void TFrConsultasDiversas::Button4Click() {
    const QString arquivo = LocalizaCaminho(Rotinasgerais::PastaExportaTxt(), QStringLiteral("Exporta_NCM_SQL.txt"));
    text::EscritorArquivo f(arquivo);
    if (!f.Abre()) {
        ui::dialogs().Message(f.Erro());
        return;
    }
    fb::Query& q = dmtabelas->QrNcm;
    if (q.Active() && !q.IsEmpty()) {
        const int linha = q.RecNo();
        // The items table's columns as the adapted database has them.
        // A failed write is sticky: the rows stop, and Conclui says it.
        for (q.First(); !f.Falhou() && !q.Eof(); q.Next()) {
            const qint64 codigo = Rotinasgerais::Trim(std::as_const(q).FieldByName(QStringLiteral("CODIGO")).AsString()).toLongLong();
            const int chave = dmdb->PegaGenProcedure(TabItensNcm);
            static_cast<void>(f.Escreve(text::Cp1252::encode(
                QStringLiteral("INSERT INTO ") + TabItensNcm +
                QStringLiteral(" ( CODIGO, COD_NCM, COD_POSICAO, DESCRICAO ) VALUES ( ") + QString::number(chave) +
                QStringLiteral(", ") + QString::number(codigo) + QStringLiteral(", ") +
                QString::number(PosicaoDoCodigo(codigo)) + QStringLiteral(", ") +
                Rotinasgerais::TrataStringFirebird(std::as_const(q).FieldByName(QStringLiteral("DESCRICAO")).AsString()) +
                QStringLiteral(" );\r\n"))));
        }
        q.setRecNo(linha);
    }
    if (!f.Conclui()) {
        ui::dialogs().Message(f.Erro());
        return;
    }
    ui::dialogs().Message(QStringLiteral("Ok. Exportado para ") + arquivo);
}

// ---------------------------------------------------------- code lookup

void TFrConsultasDiversas::Edit2KeyPress() {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(2);
    const auto poe = [this](int linha, const QString& codigo, const QString& texto) {
        if (linha >= StringGrid1->rowCount()) StringGrid1->setRowCount(linha + 1);
        StringGrid1->setItem(linha, 0, new QTableWidgetItem(text::TextoParaJanela(codigo)));
        StringGrid1->setItem(linha, 1, new QTableWidgetItem(text::TextoParaJanela(texto)));
    };
    poe(0, QStringLiteral("codigo"), QStringLiteral("nomenclatura"));
    const QString digitos = Rotinasgerais::SoDigitos(Edit2->text());
    // A code is looked for in the NCM list, then in the editor's table of
    // its level: chapters (two digits), positions (four) and items (eight).
    const auto descricao = [](const QString& tabela, const QString& coluna, qint64 codigo) {
        fb::Query q(dmdb->db, &dmdb->tr);
        q.setSql(QStringLiteral("SELECT A.DESCRICAO FROM ") + tabela + QStringLiteral(" A WHERE A.") + coluna +
                 QStringLiteral(" = :CODIGO"));
        q.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigo);
        q.Open();
        const QString texto = q.Eof() ? QString() : std::as_const(q).Fields(0).AsString();
        q.Close();
        return Rotinasgerais::Trim(texto);
    };
    const struct {
        QString tabela, coluna;
    } doEditor[] = {{TabCapitulos, QStringLiteral("CODIGO")},
                    {TabPosicoes, QStringLiteral("CODIGO")},
                    {},
                    {TabItensNcm, QStringLiteral("COD_NCM")}};
    QString codigo;
    for (int k = 0; k < 4; ++k) {
        const QString parte = digitos.mid(2 * k, 2);
        if (parte.isEmpty()) break;
        codigo += parte;
        QString texto = descricao(TabNcmUnificado, QStringLiteral("COD_NCM"), codigo.toLongLong());
        if (texto.isEmpty() && !doEditor[k].tabela.isEmpty())
            texto = descricao(doEditor[k].tabela, doEditor[k].coluna, codigo.toLongLong());
        if (texto.isEmpty()) texto = QStringLiteral("não cadastrado");
        poe(k + 1, codigo, texto);
    }
}

// ------------------------------------------------- unified table import

void TFrConsultasDiversas::Button5Click() {
    ui::FileDialog& d = dmdb->OpenDialog1;
    d.Title = QStringLiteral("Importa SVC");
    d.InitialDir = Rotinasgerais::PastaTmp();
    d.Filter = QStringLiteral("arquivos textos (*.txt *.csv);;Todos os arquivos (*.*)");
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa registros do arquivo texto"))) return;
    d.FileName.clear();
    if (!d.Execute()) return;
    const QString arquivo = d.FileName;
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(arquivo);
    if (!bytesLidos) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
        return;
    }
    const QByteArray conteudo = *bytesLidos;
    LabelContador->setText(QStringLiteral("0"));
    LabelContador->show();
    struct Esconde {
        QLabel* l;
        ~Esconde() { l->hide(); }
    } esconde{LabelContador};
    // Held until the closing message is read.
    const auto reserva = dmdb->ReservaImportacaoNcm(arquivo);
    QString aviso;
    const int n = dmdb->ImportaNcmUnificado(conteudo, arquivo, &aviso);
    LabelContador->setText(QString::number(n));
    ExibeNcmUnificado(QString());
    ui::dialogs().Message(QStringLiteral("importação relizada") + (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso));
}

}  // namespace zelmonte
