// The corpus dump imported into a real audit database, where the cash book
// of model 1 takes each reduction Z as the day's sales: twenty rows, one per
// reduction, their amounts the file's gross sales in hundredths.

#include "ProcAudBase.h"
#include "TestSupport.h"
#include "db/audit/RegistroObjetosAud.h"
#include "fb/Database.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

TEST(EcfCashBook, TheImportedReductionsEnterTheCashBookAsTheDaysSales) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    MontaAudCaixaM1();
    procaud::Instala(CmdSqlAudCaixaM1);

    // The store in the audit's own file, as the audit preparation puts it.
    const QFileInfo auditoria(fb::Database::FilePart(procaud::Db().params().databaseName));
    VarDbImpEcf.Limpa();
    VarDbImpEcf.diretorio = auditoria.absolutePath();
    VarDbImpEcf.arquivo = auditoria.fileName();
    VarDbImpEcf.servidor = QStringLiteral("LOCALHOST");
    VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
    VarDbImpEcf.senha = QStringLiteral("masterkey");
    VarDbImpEcf.cnpj = QStringLiteral("18219329000103");
    testsupport::TempFolder pasta;
    const QString dump = pasta.file(QStringLiteral("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), dump));
    {
        Tdmecf dm;
        dm.AbreBancoDeDados();
        ASSERT_TRUE(dm.AbreTdmEcfTxt(dump)) << dm.Log.join(u'\n').toStdString();
        dm.FechaBancoDeDados();
    }

    std::vector<procaud::Linha> ecf;
    for (const procaud::Linha& l : procaud::Linhas(QStringLiteral("SELECT * FROM AUD_CAIXA_M1")))
        if (l.value(QStringLiteral("HIST")) == QLatin1String("VL REF VENDAS ECF N/DATA")) ecf.push_back(l);
    ASSERT_EQ(ecf.size(), 20u);
    // Reduction 2017: 00000000861482 on 20150401.
    EXPECT_EQ(procaud::Procura(ecf, QStringLiteral("DATA"), QStringLiteral("01/04/2015")).value(QStringLiteral("RECEBIMENTO")),
              QStringLiteral("8614,82"));
    // The twenty gross sales of the file add up to 22910029 hundredths.
    const std::vector<procaud::Linha> total = procaud::Linhas(QStringLiteral(
        "SELECT SUM(RECEBIMENTO) AS T FROM AUD_CAIXA_M1 WHERE HIST = 'VL REF VENDAS ECF N/DATA'"));
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].value(QStringLiteral("T")), QStringLiteral("229100,29"));
}
