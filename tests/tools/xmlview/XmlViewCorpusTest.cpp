// Every NF-e file of the corpus, copied, is read without a message or a
// question, its bytes left as they were; the normal ones are told apart.

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

using namespace quindaral;

// Runs one reader and one note object over the 59 corpus files in name order, so a value or a
// dialog left by one file would show in the next. Each pass copies the file, opens it, turns it
// into lines, fills the note and compares the verdict of EhNfeNormal with a fixed set of file
// numbers. Loading comes after AbreXml, because CarregaNfeMem takes no path of its own.
TEST(XmlViewCorpus, EveryFileIsReadSilentlyAndTheNormalOnesAreThoseOfTheRegistrableList) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    QSet<int> normais;
    for (int i : {2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 19, 20, 21, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 41, 42,
                  43, 44, 45, 46, 47, 51, 52, 53, 54, 56, 57, 58, 59})
        normais.insert(i);
    const QDir origem(testsupport::corpusPath("nfe"));
    const QStringList nomes = origem.entryList({"*.xml"}, QDir::Files, QDir::Name);
    ASSERT_EQ(nomes.size(), 59);
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TNfeMem nota;
    Tdmdbxml leitor{nota};
    int lidosNormais = 0;
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        QFile original(origem.filePath(nome));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        const QString copia = pasta.file(nome);
        ASSERT_TRUE(QFile::copy(origem.filePath(nome), copia));
        ASSERT_NO_THROW(leitor.AbreXml(copia));
        QStringList linhas;
        leitor.XmlParaLinhas(linhas);
        EXPECT_FALSE(linhas.isEmpty());
        ASSERT_NO_THROW(leitor.CarregaNfeMem());
        const bool normal = leitor.EhNfeNormal();
        // The first two characters of the name are the file's number: "08_..." gives 8, which is
        // in the set. A name without digits there gives 0, which is not.
        EXPECT_EQ(normal, normais.contains(nome.left(2).toInt()));
        if (normal) {
            ++lidosNormais;
            EXPECT_FALSE(nota.InfNfe.Atributo1.isEmpty()) << "infNFe was reached";
        }
        EXPECT_TRUE(dialogos.shown().isEmpty()) << dialogos.shown().value(0).text.toStdString();
        // Without this, one unexpected dialog would fail all the files after it too.
        dialogos.clear();
        QFile depois(copia);
        ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
        EXPECT_EQ(depois.readAll(), bytes);
    }
    // The set holds 41 numbers, so this also catches a number that no file or two files carry.
    EXPECT_EQ(lidosNormais, 41);
}

}  // namespace
