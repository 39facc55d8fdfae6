#include "tools/structure/shell/TFrMensPranchelo.h"

#include "common/Rotinasgerais.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>

namespace pranchelo {

TFrMensPranchelo* FrMensPranchelo = nullptr;

QString LinhaSeparadaPorVirgulas(const QStringList& celulas) {
    QStringList saida;
    for (const QString& c : celulas) {
        bool cita = false;
        for (const QChar ch : c)
            if (ch.unicode() <= 0x20 || ch == QLatin1Char(',') || ch == QLatin1Char('"')) cita = true;
        if (!cita) {
            saida << c;
            continue;
        }
        saida << QLatin1Char('"') + QString(c).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    return saida.join(QLatin1Char(','));
}

TFrMensPranchelo::TFrMensPranchelo(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensPranchelo"));
    resize(924, 573);
    Splitter1->setHandleWidth(5);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The message box 121 pixels high; the splitter resizes it.
    Splitter1->setSizes({121, 573 - 41 - 121 - 5});
    // "Salvar" writes this window's two files instead of the base's one.
    Button1->disconnect();
    connect(Button1, &QPushButton::clicked, this, [this] { SalvarClick(); });
}

void TFrMensPranchelo::Prepara(const QString& texto, const QStringList& lista) {
    PreparaExecute(texto, lista);
    setWindowTitle(Rotinasgerais::TextoVersao());
}

void TFrMensPranchelo::Execute(const QString& texto, const QStringList& lista) {
    Prepara(texto, lista);
    exec();
}

namespace {

// Writes the lines, each followed by CR LF, replacing the file; false (after
// saying which file and why) when it cannot be written.
bool Grava(const QString& arquivo, const QStringList& linhas) {
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser gravado: ") +
                        QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace

void TFrMensPranchelo::SalvarClick() {
    if (!SaveDialog1.Execute()) return;
    const QFileInfo escolhido(SaveDialog1.FileName);
    const QString pasta = escolhido.absolutePath();
    const QString base = escolhido.fileName();

    const QStringList mensagem = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (!Grava(QDir(pasta).filePath(base + QStringLiteral("1.txt")), mensagem)) return;

    QStringList segundo;
    if (PageControl1->ActivePage() == TabSheet2) {
        for (int r = 0; r < StringGrid1->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < StringGrid1->columnCount(); ++c) {
                const QTableWidgetItem* item = StringGrid1->item(r, c);
                celulas << (item ? item->text() : QString());
            }
            segundo << LinhaSeparadaPorVirgulas(celulas);
        }
    } else {
        segundo = Memo2->toPlainText().split(QLatin1Char('\n'));
    }
    Grava(QDir(pasta).filePath(base + QStringLiteral("2.txt")), segundo);
}

}  // namespace pranchelo
