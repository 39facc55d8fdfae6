// Quindaral: shows one NF-e XML file and the note read from it. Its windows
// and modules are made at start and live until the start window closes.

#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/Tdmdbxml.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <memory>

namespace {
void MostraExcecao(const QString& texto) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), texto);
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quindaral"));
    try {
        auto janela = std::make_unique<quindaral::TFrIniQuindaral>();
        quindaral::FrIniQuindaral = janela.get();
        auto emp = std::make_unique<quindaral::Tdmdbemp>();
        quindaral::dmdbemp = emp.get();
        auto arquivos = std::make_unique<quindaral::Tdmarquivos>();
        quindaral::dmarquivos = arquivos.get();
        auto leitor = std::make_unique<quindaral::Tdmdbxml>();
        quindaral::dmdbxml = leitor.get();
        janela->showMaximized();
        QApplication::exec();
        quindaral::dmdbxml = nullptr;
        quindaral::dmarquivos = nullptr;
        quindaral::dmdbemp = nullptr;
        janela.reset();
        quindaral::FrIniQuindaral = nullptr;
    } catch (const std::exception& e) {
        MostraExcecao(QString::fromUtf8(e.what()));
    } catch (...) {
        MostraExcecao(QString());
    }
    return 0;
}
