// A wholesaler's year of 2,000 NF-e and its SINTEGRA file (the bench's
// year, smaller) taken
// through the audit's steps by the routines the windows call, and the
// year's totals as the program gives them held against the same totals
// summed from the files by code that shares nothing with the program.

#include "AnoAtacadista.h"
#include "PercursoAno.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kNotas = 2000;

TEST(AnoAtacadista, TheYearsTotalsAreTheFilesOwnSaveTheEntriesWithoutARouteOrArrivingNextYear) {
    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    const std::string xml = pasta.file(QStringLiteral("xml")).toStdString();
    const std::vector<std::string> arquivos = anoatacadista::GeraAno(xml, kNotas);
    const anoatacadista::Totais t = anoatacadista::SomaArquivos(arquivos);
    const std::string sintegra = anoatacadista::GeraSintegra(xml, kNotas);
    const anoatacadista::Sintegra ts = anoatacadista::SomaSintegra(sintegra);
    const std::string ecf = anoatacadista::GeraEcf(xml, 400);
    const anoatacadista::Ecf te = anoatacadista::SomaEcf(ecf);
    ASSERT_EQ(te.cupons, 400);
    ASSERT_EQ(te.itens, 1200);
    // The year has what it is made to have: entries and exits, notes from a
    // state without a route and notes arriving after 31 December.
    ASSERT_EQ(t.arquivos, kNotas);
    ASSERT_EQ(t.entradas.notas + t.saidas.notas, kNotas);
    ASSERT_EQ(t.entradas.itens + t.saidas.itens, int64_t(kNotas) * anoatacadista::kItensPorNota);
    ASSERT_GT(t.semRota.notas, 0);
    ASSERT_GT(t.aposAno.notas, 0);
    ASSERT_GT(t.saidas.vicms, 0);

    const QStringList pastas{QString::fromStdString(xml + "/" + anoatacadista::kPastaEntradas),
                             QString::fromStdString(xml + "/" + anoatacadista::kPastaSaidas)};
    percursoano::Figuras f;
    {
        percursoano::Percurso percurso(pasta.file(QStringLiteral("ano")), pasta.file(QStringLiteral("tmp")));
        percursoano::Opcoes o;
        o.arquivoEcf = QString::fromStdString(ecf);
        ASSERT_NO_THROW(percurso.Executa(pastas, QString::fromStdString(sintegra), {}, o));
        f = percurso.figuras;
        ASSERT_EQ(percurso.medidas.size(), size_t(percursoano::Passos(true, true).size()));
    }
    EXPECT_TRUE(f.falhaImportacao.isEmpty()) << f.falhaImportacao.toStdString();
    EXPECT_TRUE(f.erros.isEmpty()) << f.erros.join(QStringLiteral("\n")).toStdString();

    // Every file imported and its text stored, the SINTEGRA file's records
    // stored with their values, every note and item transferred.
    EXPECT_EQ(f.lidos, t.arquivos);
    EXPECT_EQ(f.importadas, t.arquivos);
    EXPECT_EQ(f.textosGravados, t.arquivos);
    EXPECT_EQ(f.sintegraSituacao, QStringLiteral("IMPORTADO"));
    EXPECT_EQ(f.sintegraLinhas, ts.linhas);
    EXPECT_EQ(f.sintegra50, ts.registros50);
    EXPECT_EQ(f.sintegra54, ts.registros54);
    EXPECT_EQ(f.sintegra75, ts.registros75);
    EXPECT_EQ(f.sintegraValor50, ts.valor50) << anoatacadista::Reais(f.sintegraValor50);
    EXPECT_EQ(f.sintegraIcms50, ts.icms50) << anoatacadista::Reais(f.sintegraIcms50);
    EXPECT_EQ(f.sintegraValor54, ts.valor54) << anoatacadista::Reais(f.sintegraValor54);
    EXPECT_EQ(f.entNotas, t.entradas.notas);
    EXPECT_EQ(f.entItens, t.entradas.itens);
    EXPECT_EQ(f.entFalhas, 0);
    EXPECT_EQ(f.saiNotas, t.saidas.notas);
    EXPECT_EQ(f.saiFalhas, 0);

    // The exits in full: the apportionment's debits are the ICMS of the
    // output notes.
    EXPECT_EQ(f.apuVcSaidas, t.saidas.vprod) << anoatacadista::Reais(f.apuVcSaidas);
    EXPECT_EQ(f.apuDebitos, t.saidas.vicms) << anoatacadista::Reais(f.apuDebitos);
    EXPECT_EQ(f.apuDebSai, t.saidas.vicms) << anoatacadista::Reais(f.apuDebSai);
    EXPECT_EQ(f.anualVcSaidas, t.saidas.vprod) << anoatacadista::Reais(f.anualVcSaidas);
    EXPECT_EQ(f.anualDebitos, t.saidas.vicms) << anoatacadista::Reais(f.anualDebitos);
    // The survey's exits: the output notes' and the ECF coupons' (in thousandths).
    EXPECT_EQ(f.estoqueQtdSaidas, t.saidas.qtd + te.qtdItens * 10);

    // The entries: the notes from AC (a state the shipped routes lack) get
    // no confirmed entry date, and the entry transfer counts them. The
    // apportionment's entries and credits, and the survey's quantity in,
    // leave them out; of these only the apportionment's entry query says
    // how many (its count of notes without a date), the survey says nothing
    // today. The notes that arrive after 31 December belong to the next
    // year and are out of all three.
    EXPECT_EQ(f.entSemData, t.semRota.notas);
    EXPECT_EQ(f.apuEntSemData, t.semRota.notas);
    const anoatacadista::Soma noAno = t.EntradasNoAno();
    EXPECT_EQ(f.apuVcEntradas, noAno.vprod) << anoatacadista::Reais(f.apuVcEntradas);
    EXPECT_EQ(f.apuCreditos, noAno.vicms) << anoatacadista::Reais(f.apuCreditos);
    EXPECT_EQ(f.anualCreditos, noAno.vicms) << anoatacadista::Reais(f.anualCreditos);
    EXPECT_EQ(f.estoqueQtdEntradas, noAno.qtd);
    // The indication grid: the items from other states confirmed in the year.
    EXPECT_EQ(f.indLinhas, t.deOutroEstadoNoAno.itens);
    EXPECT_EQ(f.indValor, t.deOutroEstadoNoAno.vprod) << anoatacadista::Reais(f.indValor);
    EXPECT_GT(f.estoqueRelPaginas, 0);

    // The ECF dump: every line stored, every coupon and item transferred
    // with its value; one DANFE for each file of the batch.
    EXPECT_EQ(f.ecfLinhasLidas, te.linhas);
    EXPECT_EQ(f.ecfGravadas, te.linhas);
    EXPECT_EQ(f.ecfCuponsNoArmazem, te.cupons);
    EXPECT_EQ(f.ecfItensNoArmazem, te.itens);
    EXPECT_EQ(f.ecfEquipamentos, 1);
    EXPECT_EQ(f.ecfCuponsNoBanco, te.cupons);
    EXPECT_EQ(f.ecfItensNoBanco, te.itens);
    EXPECT_EQ(f.ecfValorItens, te.totalItens) << anoatacadista::Reais(f.ecfValorItens);
    const int lote = (int(t.entradas.notas) + percursoano::kUmDanfeEm - 1) / percursoano::kUmDanfeEm +
                     (int(t.saidas.notas) + percursoano::kUmDanfeEm - 1) / percursoano::kUmDanfeEm;
    EXPECT_EQ(f.danfeArquivos, lote);
    EXPECT_EQ(f.danfePdfs, lote);
    EXPECT_GE(f.danfePaginas, lote);

    // The partial anticipation counts every entry from another state, AC's
    // included, each month by the note's emission: the late notes are in
    // the year's summary too. Both forms of calculation, to the cent.
    EXPECT_EQ(f.antParcial1, t.antParcialDiferenca) << anoatacadista::Reais(f.antParcial1);
    EXPECT_EQ(f.antParcial2, t.antParcialDebitoMenosCredito) << anoatacadista::Reais(f.antParcial2);
    EXPECT_EQ(f.antParcial1Ano, t.antParcialDiferenca) << anoatacadista::Reais(f.antParcial1Ano);

    // The store counts every note and item the files hold.
    EXPECT_EQ(f.notasNoArmazem, t.arquivos);
    EXPECT_EQ(f.textosNoArmazem, t.arquivos);
    EXPECT_EQ(f.entNotasNoBanco, t.entradas.notas);
    EXPECT_EQ(f.entItensNoBanco, t.entradas.itens);
    EXPECT_EQ(f.saiNotasNoBanco, t.saidas.notas);
    EXPECT_EQ(f.saiItensNoBanco, t.saidas.itens);

    // A step run alone in a later process, on the year's folder as the
    // steps left it (the company found registered), gives the totals it gave
    // in the whole run; the figures go through their lines and back.
    for (const QString& passo : {QStringLiteral("importação NF-e"), QStringLiteral("levantamento de estoque")}) {
        SCOPED_TRACE(passo.toStdString());
        percursoano::Percurso sozinho(pasta.file(QStringLiteral("ano")), pasta.file(QStringLiteral("tmp")));
        QStringList comecados;
        percursoano::Opcoes o;
        o.soPasso = passo;
        o.aoComecar = [&](const QString& nome) { comecados << nome; };
        ASSERT_NO_THROW(sozinho.Executa(pastas, QString::fromStdString(sintegra), {}, o));
        EXPECT_EQ(comecados, (QStringList{QLatin1String(percursoano::kPassoEmpresa), passo}));
        percursoano::Figuras lidas;
        lidas.Junta(sozinho.figuras.Linhas());
        EXPECT_EQ(lidas.Totais(passo), f.Totais(passo));
        EXPECT_FALSE(f.Totais(passo).isEmpty());
    }
}

}  // namespace
