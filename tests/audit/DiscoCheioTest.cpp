// An audit opened on a disk that is nearly full: the first opening says the
// full disk and the program goes on; once there is room, the next opening
// makes the audit database whole. The disk is a small tmpfs over the
// company's folder, in a child run of this program (see DiscoPequeno.h).

#include "BancadaTeste.h"
#include "DiscoPequeno.h"

#include "db/audit/Tdmdbemp.h"

#include <QDir>

#include <sys/mount.h>

namespace {

using bancadateste::Bancada;

class DiscoCheioFilho : public Bancada {
protected:
    bool copiaAuditoria() const override { return false; }
};

// Run only as a child of the test below, inside its mount namespace.
TEST_F(DiscoCheioFilho, DISABLED_AuditOnASmallDiskSaysTheFullDiskThenOpensWholeWithRoom) {
    const int mb = testsupport::TamanhoDoDiscoPequeno();
    ASSERT_GT(mb, 0) << "run by AberturaNumDiscoCheio only";
    const QString pastaEmpresa = servico.PastaEmpresa();
    QString erro;
    ASSERT_TRUE(testsupport::MontaDiscoPequeno(pastaEmpresa, mb, &erro)) << erro.toStdString();

    // The first opening on the small disk: refused, the full disk said, the
    // program still here and nothing left in the folder.
    EXPECT_FALSE(emp->AbreBancoAuditoria()) << "disco de " << mb << " MB";
    EXPECT_FALSE(emp->BancoPreparado());
    EXPECT_TRUE(emp->MensagemFalha.contains(QStringLiteral("o disco está cheio"))) << emp->MensagemFalha.toStdString();
    EXPECT_FALSE(emp->db.Connected());
    EXPECT_TRUE(QDir(pastaEmpresa).entryList(QStringList{QStringLiteral("*.GDB*")}, QDir::Files).isEmpty())
        << QDir(pastaEmpresa).entryList(QDir::Files).join(" ").toStdString();

    // Room made: the next opening makes the store whole, and it reopens.
    ASSERT_TRUE(testsupport::MontaDiscoPequeno(pastaEmpresa, 400, &erro, true)) << erro.toStdString();
    ASSERT_TRUE(emp->AbreBancoAuditoria()) << emp->MensagemFalha.toStdString();
    EXPECT_TRUE(emp->BancoPreparado());
    EXPECT_TRUE(emp->EtapasNaoExecutadas.filter(QStringLiteral("disco")).isEmpty())
        << emp->EtapasNaoExecutadas.join(" | ").toStdString();
    emp->FechaBancoDeDados();
    // The ECF store's tables and the municipality fill are in the file.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM A114_REGE14")), QStringLiteral("0"));
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM AA_010CAD_MUNIC")), QStringLiteral("2"));
    ASSERT_TRUE(emp->AbreBancoAuditoria()) << emp->MensagemFalha.toStdString();
    emp->FechaBancoDeDados();
    EXPECT_TRUE(QDir(pastaEmpresa)
                    .entryList(QStringList{QStringLiteral("*.criando"), QStringLiteral("*.trava")}, QDir::Files)
                    .isEmpty());
    ::umount2(QFile::encodeName(pastaEmpresa).constData(), MNT_DETACH);
}

// Disks of ten sizes, up to one that nearly holds the whole audit database:
// none ends the program, each says the full disk, and each then opens.
TEST(AberturaNumDiscoCheio, EverySizeSaysTheFullDiskAndTheNextOpeningWithRoomMakesTheStore) {
    QString motivo;
    if (!testsupport::PodeMontarDiscoPequeno(&motivo)) GTEST_SKIP() << motivo.toStdString();
    const QStringList falhas = testsupport::RodaNumDiscoPequeno(QStringLiteral("DiscoCheioFilho.*"),
                                                                {4, 6, 8, 11, 14, 17, 20, 23, 26, 30});
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n\n").toStdString();
}

}  // namespace
