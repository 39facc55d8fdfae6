// The DANFE printer's batch for the year's bench: every NF-e file named in
// the list file read by the printer's reader and its DANFE written as a PDF
// file into the folder given, as "Salvar PDF" writes it. It runs in a
// process of its own: the printer is a program apart from the workbench.
//
//   ano_danfes <list file, one path a line> <folder for the PDF files>
//
// Prints "arquivos=N", "pdfs=N", "paginas=N" and one "falha=<file>: <why>"
// a file that gave no PDF; exit 0 when every file gave one.
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: ano_danfes <lista> <pasta>\n");
        return 2;
    }
    QFile lista(args.at(1));
    if (!lista.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "a lista %s não pôde ser lida\n", args.at(1).toLocal8Bit().constData());
        return 2;
    }
    const QStringList arquivos = QString::fromUtf8(lista.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QDir().mkpath(args.at(2));
    lumarquete::TLmqNFe nfe;
    lumarquete::TLmqNFeDANFeRL danfe;
    int pdfs = 0, paginas = 0;
    QStringList falhas;
    for (const QString& arquivo : arquivos) {
        try {
            lumarquete::TNotasFiscais& notas = nfe.NotasFiscais();
            notas.Clear();
            if (!notas.LoadFromFile(arquivo) || notas.Count() == 0) {
                falhas << arquivo + QStringLiteral(": nenhuma NF-e lida");
                continue;
            }
            const QString pdf = QDir(args.at(2)).filePath(QFileInfo(arquivo).completeBaseName() + QStringLiteral(".pdf"));
            const lumarquete::TNFe& nota = notas.Items(0).NFe;
            lumarquete::TfrlDANFeRLRetrato::SalvarPDF(danfe, nota, pdf);
            if (QFileInfo(pdf).size() <= 0) {
                falhas << arquivo + QStringLiteral(": o PDF não foi gravado");
                continue;
            }
            ++pdfs;
            paginas += lumarquete::TfrlDANFeRLRetrato(nota, danfe, true).Gerar().pageCount();
        } catch (const std::exception& e) {
            falhas << arquivo + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    std::printf("arquivos=%lld\npdfs=%d\npaginas=%d\n", static_cast<long long>(arquivos.size()), pdfs, paginas);
    for (const QString& f : falhas) std::printf("falha=%s\n", f.toUtf8().constData());
    return falhas.isEmpty() ? 0 : 1;
}
