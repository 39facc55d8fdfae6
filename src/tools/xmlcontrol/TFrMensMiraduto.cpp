#include "tools/xmlcontrol/TFrMensMiraduto.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>

namespace miraduto {

TFrMensMiraduto* FrMensMiraduto = nullptr;
TFrExibeErro* FrExibeErro = nullptr;

namespace {

// The message above; the lines numbered from 1 in a grid of one row at
// least, the second column 1000 pixels wide; the lines' page showing.
void Preenche(TFrMensBrevanton2& w, const QString& texto, const QStringList& linhas) {
    w.Memo1->clear();
    w.Memo1->appendPlainText(text::TextoParaJanela(texto));
    // Shown from its first line, whatever the last one's length.
    w.Memo1->moveCursor(QTextCursor::Start);
    w.PreencheLinhas(linhas, 1);
    w.StringGrid1->setColumnWidth(1, 1000);
    w.PageControl1->setActivePage(w.TabSheet2);
}

void CorpoComum(TFrMensBrevanton2& w) {
    w.Memo1->setFixedHeight(121);
    // The message's lines wrap at the window's width: a long one never
    // scrolls the start of the others out of sight.
    w.Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    w.Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w.Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w.Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
}

bool PrecisaAspas(const QString& c) {
    for (const QChar ch : c)
        if (ch.unicode() <= 32 || ch == QLatin1Char(',') || ch == QLatin1Char('"')) return true;
    return false;
}

// Writes the lines, each ended by CR LF; false, after saying why, when the
// file cannot be written whole.
bool GravaLinhas(const QString& arquivo, const QStringList& linhas) {
    QString texto;
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    QString erro;
    if (text::GravaArquivo(arquivo, texto, text::Codificacao::Cp1252, &erro)) return true;
    ui::ShowMessage(erro);
    return false;
}

}  // namespace

QString LinhaSeparadaPorVirgulas(const QStringList& celulas) {
    QStringList partes;
    for (const QString& c : celulas) {
        if (!PrecisaAspas(c)) {
            partes << c;
            continue;
        }
        QString dentro = c;
        dentro.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        partes << QLatin1Char('"') + dentro + QLatin1Char('"');
    }
    return partes.join(QLatin1Char(','));
}

// ------------------------------------------------------------ TFrMensMiraduto

TFrMensMiraduto::TFrMensMiraduto(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensMiraduto"));
    CorpoComum(*this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // "Salvar" writes the tool's two files instead of the frame's one.
    disconnect(Button1, nullptr, this, nullptr);
    connect(Button1, &QPushButton::clicked, this, [this] { SalvarClick(); });
}

void TFrMensMiraduto::Prepara(const QString& texto, const QStringList& linhas) {
    Preenche(*this, texto, linhas);
    setWindowTitle(PegaTituloJanela());
}

void TFrMensMiraduto::MostraJanela() {
    setWindowTitle(PegaTituloJanela());
    exec();
}

void TFrMensMiraduto::Execute(const QString& texto, const QStringList& linhas) {
    Prepara(texto, linhas);
    MostraJanela();
}

void TFrMensMiraduto::SalvarClick() {
    const QString escolhido = ui::dialogs().SaveFile(windowTitle(), QString(), QString(), QString());
    if (escolhido.isEmpty()) return;
    const QFileInfo info(escolhido);
    const QString base = info.fileName();
    const QDir pasta = info.absoluteDir();
    const QString arquivo1 = QDir::toNativeSeparators(pasta.filePath(base + QStringLiteral("1.txt")));
    const QString arquivo2 = QDir::toNativeSeparators(pasta.filePath(base + QStringLiteral("2.txt")));
    // The two files written are the ones asked about, before either is.
    for (const QString& a : {arquivo1, arquivo2})
        if (QFileInfo::exists(a) &&
            !Rotinasgerais::Pergunta(QStringLiteral("arquivo [") + a + QStringLiteral("] já existe. Sobreescreve sobre ele")))
            return;

    if (!GravaLinhas(arquivo1, Memo1->toPlainText().split(QLatin1Char('\n')))) return;
    QStringList linhas2;
    if (PageControl1->ActivePage() == TabSheet2) {
        for (int r = 0; r < StringGrid1->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < StringGrid1->columnCount(); ++c) {
                const QTableWidgetItem* item = StringGrid1->item(r, c);
                celulas << (item ? item->text() : QString());
            }
            linhas2 << LinhaSeparadaPorVirgulas(celulas);
        }
    } else {
        linhas2 = Memo2->toPlainText().split(QLatin1Char('\n'));
    }
    // The statement's lines are half of what the user asked to keep: a file
    // that cannot be written is said so.
    GravaLinhas(arquivo2, linhas2);
}

// --------------------------------------------------------------- TFrExibeErro

TFrExibeErro::TFrExibeErro(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrExibeErro"));
    CorpoComum(*this);
    // Nothing to save: "Fecha&r" alone is the way out.
    Button1->setVisible(false);
    Panel1->setVisible(false);
}

void TFrExibeErro::Prepara(const QString& texto, const QStringList& linhas) {
    Preenche(*this, texto, linhas);
    setWindowTitle(Rotinasgerais::TextoVersao());
}

void TFrExibeErro::MostraJanela() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    exec();
}

void TFrExibeErro::MostraErroLista(const QString& texto, const QStringList& linhas) {
    Prepara(texto, linhas);
    MostraJanela();
}

}  // namespace miraduto
