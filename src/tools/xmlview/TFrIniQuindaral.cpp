/*
 * Builds the start window with its two report launchers and a way out, and carries a click through
 * to the chosen file. The first launcher sets up the chooser kept in dmarquivos, runs it, stores
 * the chosen folder in the settings and hands the file to FrExibeXml; the second goes straight to
 * FrRelXmls. The settings file is bound in the constructor and let go in the destructor. The
 * global pointers start null, so the ones a launcher uses must be set before it is clicked.
 */
#include "tools/xmlview/TFrIniQuindaral.h"

#include "common/Rotinasgerais.h"
#include "tools/xmlview/Geralquindaral.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrRelXmls.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace quindaral {

Tdmdbemp* dmdbemp = nullptr;
Tdmarquivos* dmarquivos = nullptr;
TFrIniQuindaral* FrIniQuindaral = nullptr;

namespace {
// "a|*.x|b|*.*" as "a (*.x);;b (*.*)".
QString FiltroQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        r.append(partes.at(i) + QStringLiteral(" (") + QString(partes.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                 QLatin1Char(')'));
    return r.join(QStringLiteral(";;"));
}

QLabel* Titulo(QWidget* pai, const QString& nome, const char* cor, int x, int y) {
    auto* l = new QLabel(QStringLiteral("Quindaral"), pai);
    l->setObjectName(nome);
    QFont f(QStringLiteral("Arial Narrow"));
    f.setBold(true);
    f.setPixelSize(96);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(cor)));
    l->setGeometry(x, y, 435, 110);
    return l;
}
}  // namespace

bool DialogoArquivo::Execute() {
    QString escolhido = ui::dialogs().OpenFile(QString(), InitialDir, FiltroQt(Filter));
    // On cancel FileName keeps the value of the previous choice.
    if (escolhido.isEmpty()) return false;
    // The dot is looked for after the last separator, so one in a folder name does not count: with
    // DefaultExt "xml", "nota" becomes "nota.xml".
    if (!DefaultExt.isEmpty() && !escolhido.section(QDir::separator(), -1).contains(QLatin1Char('.')))
        escolhido += QLatin1Char('.') + DefaultExt;
    FileName = escolhido;
    return true;
}

TFrIniQuindaral::TFrIniQuindaral(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrIniQuindaral"));
    auto* centro = new QWidget(this);
    setCentralWidget(centro);
    // The aqua title is made first and so lies under the blue one, 8 pixels to the right and
    // below, like a shadow. Swapping the two lines would put the shadow on top.
    Label2 = Titulo(centro, QStringLiteral("Label2"), "aqua", 184, 32);
    Label1 = Titulo(centro, QStringLiteral("Label1"), "blue", 176, 24);
    Button1 = new QPushButton(QStringLiteral("Relatório DANFE Quindar"), centro);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(176, 176, 161, 25);
    Button2 = new QPushButton(QStringLiteral("Relatório DANFE Osmerio"), centro);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(176, 224, 161, 25);
    // The way out of the program, as Esc is.
    auto* encerra = new QPushButton(QStringLiteral("Encerra&r"), centro);
    encerra->setObjectName(QStringLiteral("BitBtnEncerra"));
    encerra->setGeometry(176, 272, 161, 25);
    connect(encerra, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, encerra);
    // The titles and the launchers are placed by hand: the window holds them
    // all, with the margin they keep from its top-left corner, also where
    // no window manager maximizes it; and it has its caption from the start.
    QRect ocupado;
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Button1),
                       static_cast<QWidget*>(Button2), static_cast<QWidget*>(encerra)})
        ocupado |= w->geometry();
    // QRect::right() and bottom() are one less than the true edge, hence the + 1. The boxes span x
    // 176 to 618 and y 24 to 296, which gives a minimum of 795 by 321.
    centro->setMinimumSize(ocupado.right() + 1 + ocupado.left(), ocupado.bottom() + 1 + ocupado.top());
    setWindowTitle(Rotinasgerais::TextoVersao());
    connect(Button1, &QPushButton::clicked, this, [this] {
        // Button1Click lets failures through to a direct caller; here they end in a message, since
        // an exception must not leave a Qt slot.
        try {
            Button1Click();
        } catch (const std::exception& e) {
            ui::dialogs().Message(QString::fromUtf8(e.what()), QApplication::applicationName(), ui::Dialogs::Icon::Error);
        }
    });
    connect(Button2, &QPushButton::clicked, this, &TFrIniQuindaral::Button2Click);
    CriaArquivoIni();
}

TFrIniQuindaral::~TFrIniQuindaral() { LiberaArquivoIni(); }

void TFrIniQuindaral::changeEvent(QEvent* e) {
    // Qt sends ActivationChange on losing the focus too; the second test keeps the gain alone.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QMainWindow::changeEvent(e);
}

void TFrIniQuindaral::FormActivate() { setWindowTitle(Rotinasgerais::TextoVersao()); }

void TFrIniQuindaral::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TFrIniQuindaral::Button1Click() {
    DialogoArquivo& d = dmarquivos->OpenDialog1;
    d.DefaultExt = QStringLiteral("xml");
    d.Filter = QStringLiteral("arquivos xmls|*.xml|todos os arquivos|*.*");
    d.InitialDir = LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("ABRE_XML"),
                         Rotinasgerais::DiretorioAplicacao() + QDir::separator() + QStringLiteral("arquivos_xmls"));
    if (!Rotinasgerais::ExisteDiretorio(d.InitialDir)) Rotinasgerais::CriaDiretorio(d.InitialDir);
    if (!d.Execute()) return;
    const qsizetype barra = d.FileName.lastIndexOf(QDir::separator());
    // Saved before the file is read, so the folder is remembered even when the reading fails. The
    // separator itself is left off.
    GravaIni(QStringLiteral("DIRETORIOS"), QStringLiteral("ABRE_XML"), barra < 0 ? QString() : d.FileName.left(barra));
    FrExibeXml->ExibeXml(d.FileName);
}

void TFrIniQuindaral::Button2Click() { FrRelXmls->PreencheRelatorio(); }

}  // namespace quindaral
