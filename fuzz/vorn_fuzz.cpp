// Any bytes as a printed Vorn item report: the cleaning, substitution and
// aligning passes file to file, the spans of every line and the reading of
// every aligned line as the import reads it. Nothing may crash, leak or do
// anything undefined, and every aligned line of a numbered text is read
// back at its width or longer.
#include "imports/vorn/ImportacaoItensVorn.h"
#include "imports/vorn/RelatorioVorn.h"
#include "ui/ScriptedDialogs.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir pasta;
    static ui::ScriptedDialogs dialogos;
    static ui::DialogsScope escopo(dialogos);
    dialogos.clear();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString origem = pasta.filePath(QStringLiteral("origem.txt"));
    const QString num = pasta.filePath(QStringLiteral("num.txt"));
    const QString sub = pasta.filePath(QStringLiteral("sub.txt"));
    const QString ali = pasta.filePath(QStringLiteral("ali.txt"));
    {
        QFile f(origem);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(bytes);
    }
    const vorn::MarcasRelatorio marcas{QStringLiteral("SECRETARIA"), QStringLiteral("DRF"), QStringLiteral("VORN")};
    vorn::EliminaLinhasImprestaveis(origem, num, marcas);
    vorn::SubstituiTextos(num, sub, {{QStringLiteral("    "), QStringLiteral(" ")}, {QStringLiteral("A"), QString()}});
    vorn::AlinhaTabsLinhaFolha(sub, ali);

    // The raw bytes as lines, through the spans and the aligned reading.
    std::vector<fb::Value> valores;
    QStringList trechos;
    for (const QByteArray& linha : bytes.split('\n')) {
        const QString l = QString::fromLatin1(linha);
        vorn::SeparaTrechosLinha(l, trechos);
        vorn::TrechoNumerico(l);
        vorn::TrechoDescricao(l);
        vorn::LeLinhaAlinhadaVorn(l, valores);
        if (vorn::LinhaAlinhada(l).size() < vorn::kLarguraAlinhada) std::abort();
    }
    QFile f(ali);
    if (f.open(QIODevice::ReadOnly))
        while (!f.atEnd()) {
            QByteArray b = f.readLine();
            b.chop(b.endsWith("\r\n") ? 2 : 0);
            vorn::LeLinhaAlinhadaVorn(QString::fromLatin1(b), valores);
        }
    return 0;
}
