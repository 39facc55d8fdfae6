// Two copies of the NCM tool importing into one NCM.GDB at once: real
// processes (this test program started again, running only the other
// copy's body below), each through "Importa SVC" of the lookup window.

#include "NcmFixture.h"
#include "OutrosProgramas.h"
#include "text/Cp1252.h"
#include "tools/ncm/Consultasdiversas.h"
#include "tools/ncm/Dmodtabelas.h"

#include <QFile>
#include <QPushButton>

#include <memory>

namespace {

using testsupport::OutrosProgramas;

const char* kCorpo = "NcmOutraCopia.DISABLED_ImportaSvc";

// Scripted dialogs that stop the copy at its closing message when it was
// started with a pause, the import's hold still taken.
class DialogosQueParam : public ui::ScriptedDialogs {
public:
    bool para = false;
    void Message(const QString& text, const QString& title, Icon icon) override {
        if (para && text.startsWith(QStringLiteral("importação relizada"))) testsupport::OutroPara();
        ui::ScriptedDialogs::Message(text, title, icon);
    }
};

class NcmProgramas : public ncmteste::NcmFixture {};

// The first copy stopped inside its import: a second waits, is refused
// naming the first's file, and changes nothing; the first then ends with
// its rows written once.
TEST_F(NcmProgramas, ASecondCopysImportIsRefusedNamingTheFirstWhileItRuns) {
    // The first copy makes NCM.GDB in the program folder both inherit.
    OutrosProgramas d{QString::fromLatin1(kCorpo)};
    QFile f(programa.file("unificado.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const char* l : {"CODIGO|DESCRICAO", "01012100|Cavalos reprodutores", "01012900|Outros cavalos"})
        f.write(text::Cp1252::encode(QString::fromUtf8(l)) + "\r\n");
    f.close();
    const QString outroArquivo = programa.file("outro.txt");
    ASSERT_TRUE(QFile::copy(f.fileName(), outroArquivo));

    QProcess& a = d.Inicia("primeiro", QString(), f.fileName(), 1);
    ASSERT_TRUE(d.Parado("primeiro")) << (a.waitForFinished(5000), a.readAll().toStdString());
    QProcess& b = d.Inicia("segundo", QString(), outroArquivo);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    const QString recusa = d.Valor("segundo", "MENSAGEM");
    EXPECT_TRUE(recusa.contains("arquivo " + outroArquivo + " não importado, nada foi gravado: outra importação está "
                                "em andamento neste banco de dados (arquivo unificado.txt, iniciada em "))
        << recusa.toStdString() << b.readAll().toStdString();
    d.Continua("primeiro");
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor("primeiro", "MENSAGEM"), "importação relizada");
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, COD_NCM FROM A999_CAD_NCM_UNIF ORDER BY CODIGO"),
              (QStringList{"1|1012100", "2|1012900"}));
}

}  // namespace

// Not a test of its own: the other copy of the tool. It opens the NCM.GDB
// of the program folder it inherits and imports the file named in its
// environment through "Importa SVC"; it reports the last message shown.
TEST(NcmOutraCopia, DISABLED_ImportaSvc) {
    DialogosQueParam dialogos;
    dialogos.para = testsupport::OutroPausa() > 0;
    dialogos.answerYes().answerOpenFile(testsupport::OutroArquivo());
    ui::DialogsScope escopo{dialogos};
    zelmonte::Tdmdb m;
    zelmonte::dmdb = &m;
    m.AbreBancoDeDados();
    zelmonte::Tdmtabelas t(m);
    zelmonte::dmtabelas = &t;
    {
        zelmonte::TFrConsultasDiversas janela;
        janela.Button5->click();
    }
    zelmonte::dmtabelas = nullptr;
    zelmonte::dmdb = nullptr;
    const QStringList mensagens = dialogos.messages();
    QString ultima = mensagens.isEmpty() ? QString() : mensagens.last();
    testsupport::OutroRelata({QStringLiteral("MENSAGEM ") + ultima.replace(u'\n', u' ')});
}
