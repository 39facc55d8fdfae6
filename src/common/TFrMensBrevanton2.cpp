#include "common/TFrMensBrevanton2.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCursor>
#include <QVBoxLayout>

TFrMensBrevanton2* FrMensBrevanton2 = nullptr;

namespace {
TFrMensBrevanton2::Relator& relatorAtual() {
    static TFrMensBrevanton2::Relator r;
    return r;
}

// A text box opens at its first line, from its start: a long last line would
// otherwise scroll the start of every line out of sight.
void AoInicio(QPlainTextEdit* m) { m->moveCursor(QTextCursor::Start); }

// The text put in the box within every window's bound, the box at its
// start; true when what it shows was cut.
bool PoeNaCaixa(QPlainTextEdit* m, const QString& texto) {
    const QString mostrado = text::TextoParaJanela(texto);
    m->clear();
    m->appendPlainText(mostrado);  // janela: text::TextoParaJanela do texto, logo acima
    AoInicio(m);
    return mostrado.size() != texto.size() || mostrado != texto;
}
}  // namespace

TFrMensBrevanton2::TFrMensBrevanton2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrMensBrevanton2"));
    setWindowTitle(QStringLiteral("Brevanton2 - mensagem"));
    resize(932, 604);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(41);
    auto* barra = new QHBoxLayout(Panel2);
    BitBtn1 = new QPushButton(QStringLiteral("Fecha&r"), Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    Button1 = new QPushButton(QStringLiteral("Salvar"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    auto* rotuloMensagem = new QLabel(QStringLiteral("Mensa&gem (abaixo)"), Panel2);
    rotuloMensagem->setObjectName(QStringLiteral("LabelMemo1"));
    barra->addWidget(BitBtn1);
    barra->addWidget(Button1);
    barra->addStretch();
    barra->addWidget(rotuloMensagem);
    layout->addWidget(Panel2);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(10);
    Memo1 = new QPlainTextEdit(Splitter1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    rotuloMensagem->setBuddy(Memo1);

    PageControl1 = new ui::PageControl(Splitter1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(TabSheet1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(25);
    Panel1->setAutoFillBackground(true);
    auto* lp1 = new QHBoxLayout(Panel1);
    lp1->setContentsMargins(4, 0, 4, 0);
    auto* rotuloDetalhe = new QLabel(QStringLiteral("&Detalhe"), Panel1);
    rotuloDetalhe->setObjectName(QStringLiteral("LabelMemo2"));
    lp1->addWidget(rotuloDetalhe);
    lp1->addStretch();
    Memo2 = new QPlainTextEdit(TabSheet1);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    rotuloDetalhe->setBuddy(Memo2);
    l1->addWidget(Panel1);
    l1->addWidget(Memo2);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    l2->setContentsMargins(0, 0, 0, 0);
    StringGrid1 = new QTableWidget(TabSheet2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->hide();
    auto* rotuloLinhas = new QLabel(QStringLiteral("&Linhas do comando"), TabSheet2);
    rotuloLinhas->setObjectName(QStringLiteral("LabelStringGrid1"));
    rotuloLinhas->setBuddy(StringGrid1);
    l2->addWidget(rotuloLinhas);
    l2->addWidget(StringGrid1);
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    Rotinasgerais::EscondeAbas(PageControl1);
    Splitter1->setSizes({96, 460});
    layout->addWidget(Splitter1, 1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFrMensBrevanton2::PoeMensagem(const QString& mensagem) {
    mensagem_ = mensagem;
    mensagemCortada_ = PoeNaCaixa(Memo1, mensagem);
}

void TFrMensBrevanton2::PoeDetalhe(const QString& detalhe) {
    detalhe_ = detalhe;
    detalheCortado_ = PoeNaCaixa(Memo2, detalhe);
}

void TFrMensBrevanton2::PreencheLinhas(const QStringList& lista, int primeiro) {
    lista_ = lista;
    primeiro_ = primeiro;
    StringGrid1->clear();
    StringGrid1->setRowCount(1);
    StringGrid1->setColumnCount(2);
    const text::LinhasNaJanela linhas = text::LinhasParaJanela(lista);
    const int n = int(linhas.linhas.size());
    if (n > 0) StringGrid1->setRowCount(n + (linhas.omitidas > 0 ? 1 : 0));
    for (int j = 0; j < n; ++j) {
        StringGrid1->setItem(j, 0, new QTableWidgetItem(QString::number(j + primeiro)));
        StringGrid1->setItem(j, 1, new QTableWidgetItem(linhas.linhas.at(j)));
    }
    // The lines left out, said on a row without a number.
    if (linhas.omitidas > 0)
        StringGrid1->setItem(n, 1, new QTableWidgetItem(text::TextoDasLinhasOmitidas(linhas.omitidas)));
}

void TFrMensBrevanton2::PreparaExecute(const QString& mensagem, const QStringList& lista) {
    PoeMensagem(mensagem);
    PreencheLinhas(lista, 1);
    StringGrid1->setColumnWidth(1, 1000);
    Memo1->setVisible(true);
    PageControl1->setActivePageIndex(1);
}

void TFrMensBrevanton2::PreparaMensagem(const QString& mensagem) {
    PoeDetalhe(QString());
    PoeMensagem(mensagem);
    Memo1->setVisible(true);
    PageControl1->setActivePageIndex(0);
}

void TFrMensBrevanton2::PreparaMensagemDetalhe(const QString& mensagem, const QString& detalhe) {
    PoeMensagem(mensagem);
    PoeDetalhe(detalhe);
    Memo1->setVisible(true);
    PageControl1->setActivePageIndex(0);
}

void TFrMensBrevanton2::Execute(const QString& mensagem, const QStringList& lista) {
    PreparaExecute(mensagem, lista);
    exec();
}

void TFrMensBrevanton2::MostraMensagem(const QString& mensagem) {
    PreparaMensagem(mensagem);
    exec();
}

void TFrMensBrevanton2::MostraMensagemDetalhe(const QString& mensagem, const QString& detalhe) {
    PreparaMensagemDetalhe(mensagem, detalhe);
    exec();
}

void TFrMensBrevanton2::BitBtn1Click() { reject(); }

void TFrMensBrevanton2::FormKeyPress(QChar key) {
    if (key == QChar(27)) reject();
}

void TFrMensBrevanton2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrMensBrevanton2::Button1Click() {
    QString nome = ui::dialogs().SaveFile(windowTitle(), QString(), QString(), QString());
    if (nome.isEmpty()) return;
    const QFileInfo info(nome);
    nome = info.suffix().isEmpty() ? nome + QStringLiteral(".txt")
                                   : nome.left(nome.size() - info.suffix().size()) + QStringLiteral("txt");
    if (Rotinasgerais::ExisteArquivo(nome) &&
        !Rotinasgerais::Pergunta(QStringLiteral("arquivo [") + nome + QStringLiteral("] já existe. Sobreescreve sobre ele")))
        return;
    QString texto;
    const QString fimLinha = QStringLiteral("\r\n");
    // A text the window shows cut is written whole, as it was given.
    const auto poeTexto = [&](const QString& t) {
        for (const QStringView l : QStringView(t).split(QLatin1Char('\n'))) {
            texto += l;
            texto += fimLinha;
        }
    };
    poeTexto(mensagemCortada_ ? mensagem_ : Memo1->toPlainText());
    texto += fimLinha + fimLinha + QString(35, QLatin1Char('-')) + fimLinha + fimLinha;
    if (PageControl1->ActivePageIndex() != 0) {
        for (qsizetype k = 0; k < lista_.size(); ++k)
            texto += Rotinasfirebird::IntComZeros(int(k + primeiro_), 4) + QLatin1Char(' ') + lista_.at(k) + fimLinha;
    } else {
        poeTexto(detalheCortado_ ? detalhe_ : Memo2->toPlainText());
    }
    // A file that cannot be written is said so: the user believes the
    // report saved otherwise.
    QString erro;
    if (!text::GravaArquivo(nome, texto, text::Codificacao::Cp1252, &erro)) ui::ShowMessage(erro);
}

TFrMensBrevanton2::Relator TFrMensBrevanton2::DefineRelator(Relator relator) {
    Relator anterior = relatorAtual();
    relatorAtual() = std::move(relator);
    return anterior;
}

void TFrMensBrevanton2::Relata(const QString& mensagem, const QStringList& linhas) {
    if (relatorAtual()) {
        relatorAtual()(mensagem, linhas, QString());
        return;
    }
    if (!FrMensBrevanton2) FrMensBrevanton2 = new TFrMensBrevanton2;
    FrMensBrevanton2->Execute(mensagem, linhas);
}

void TFrMensBrevanton2::RelataDetalhe(const QString& mensagem, const QString& detalhe) {
    if (relatorAtual()) {
        relatorAtual()(mensagem, QStringList(), detalhe);
        return;
    }
    if (!FrMensBrevanton2) FrMensBrevanton2 = new TFrMensBrevanton2;
    FrMensBrevanton2->MostraMensagemDetalhe(mensagem, detalhe);
}
