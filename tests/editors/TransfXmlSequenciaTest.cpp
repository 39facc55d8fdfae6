// The road from the NF-e files to the audit tables as an auditor takes it,
// on product-made audit databases, one per audited company: the real corpus
// imported through the import window's run, the store closed and the audit
// database's transaction begun again as the workbench leaves them, then the
// entry notes transferred from the entry editor's transfer page and the
// output notes from the output-note editor, the store closed in between.
//
// The companies are chosen so that every kind of note of the corpus occurs:
// entries and outputs of every layout (1.10 to 4.00), NFC-e with and without
// recipient, an NFC-e authorised late (cStat 150), and notes that are not
// authorised (denied, no protocol, a status that authorises nothing).
// Expected values are the files' own: number, model, total, counterpart and
// each item's value in item order.

#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "editors/TFrEditaNotaEntTransf.h"
#include "editors/TFrEditaNotaSai.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral("; ")).toStdString() << '}'; }

// One audited company and what the files say of it.
struct Empresa {
    const char* cnpj;
    const char* uf;
    // NUMERO|MODELO|REMETENTE|VLRTOTNOTA|each item's VALORPRODUTO, by number.
    QStringList entradas;
    // NUMEROINI|CODDOCTOFISCAL|VLRTOTNOTA|DESTINATARIO|each item's VALORPRODUTO.
    QStringList saidas;
    // NNF|SITUACAO of the notes listed apart, entries and outputs.
    QStringList entradasNaoAutorizadas;
    QStringList saidasNaoAutorizadas;
};

// The final consumer's register key.
const char* const kConsumidor = "99999999999";

class Auditoria {
public:
    explicit Auditoria(const Empresa& e) {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ok = CopiaAuditoriaXmlModelo(pasta.path(), QStringLiteral("AUD.GDB")) &&
             CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB"));
        if (!ok) return;
        for (auto [db, nome] : {std::pair{&aud, "AUD.GDB"}, std::pair{&apl, "APL.GDB"}}) {
            fb::ConnectParams p;
            p.databaseName = pasta.file(QLatin1String(nome));
            p.password = QStringLiteral("masterkey");
            db->setParams(p);
            db->Open();
            db->DefaultTransaction().StartTransaction();
        }
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        dm.AtribuiModuloApl(&dmApl);
        anteriorDm = dmarquivos;
        dmarquivos = &dm;
        anteriorXml = dmxmlfb2;
        armazem = std::make_unique<Tdmxmlfb2>();
        dmxmlfb2 = armazem.get();
        armazem->ExibeErroLista = [this](const QString& m, const QStringList&) { relatos << m; };
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString&) { relatos << m; });
        TIbTabFiscal& t = IbTabFiscal();
        t.AtribuiDirBancoDeDados(pasta.path());
        t.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
        t.AtribuiHost(QString());
        t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        servicoAntes = servico;
        servico.Estab.CODIGO = QStringLiteral("1");
        servico.Estab.CNPJ = QLatin1String(e.cnpj);
        servico.Estab.cnpj = servico.Estab.CNPJ;
        servico.Estab.UF = QLatin1String(e.uf);
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2010");
        apl.ExecuteImmediate(QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
                                            "VALUES (1, 1, 'EXERCICIOS', '2010-01-01', '2026-12-31')"));
        apl.DefaultTransaction().CommitRetaining();
        VarDbImpXML2.TextoServico = QStringLiteral("AUDITORIA DA EMPRESA ") + QLatin1String(e.cnpj);
    }
    ~Auditoria() {
        if (armazem && armazem->BancoConectado()) armazem->FechaBancoDeDados();
        TFrMensBrevanton2::DefineRelator(anterior);
        dmarquivos = anteriorDm;
        dmxmlfb2 = anteriorXml;
        armazem.reset();
        dm.AtribuiModuloApl(nullptr);
        dm.AtribuiDb(nullptr, nullptr);
        dmApl.AtribuiDb(nullptr, nullptr);
        for (fb::Database* db : {&aud, &apl})
            if (db->Connected()) {
                if (db->DefaultTransaction().InTransaction()) db->DefaultTransaction().Commit();
                db->Close();
            }
        VarDbImpXML2.Limpa();
        servico = servicoAntes;
        escopo.reset();
    }

    // "Importa XML's" of the workbench: the store opened on the audit, the
    // folder imported as one batch through the window, the store closed, the
    // audit database's transaction begun again.
    void ImportaCorpus() {
        const QString pastaXml = pasta.file(QStringLiteral("xml"));
        QDir().mkpath(pastaXml);
        const QDir corpus(testsupport::corpusPath(QStringLiteral("nfe")));
        for (const QString& f : corpus.entryList({QStringLiteral("*.xml")}, QDir::Files))
            QFile::copy(corpus.filePath(f), pastaXml + QLatin1Char('/') + f);
        ASSERT_TRUE(dm.AbreBancoXml());
        {
            TFrIniDllXmlNfe2 janela;
            ASSERT_TRUE(janela.Prepara());
            janela.Button3Click();
            janela.Edit1->setText(QStringLiteral("corpus"));
            janela.ListBox1->addItem(QDir::toNativeSeparators(pastaXml));
            dialogos.answerYes().answerYes();
            janela.Button8Click();
        }
        dm.FechaBancoXml();
        aud.DefaultTransaction().Commit();
        aud.DefaultTransaction().StartTransaction();
    }
    // "Transfere notas dos XML´s importados", then the run, both answered Yes.
    ResumoTransfXml TransfereEntradas() {
        TPagTransfXmlNotaEnt pagina(&dm, armazem.get());
        dialogos.answerYes();
        pagina.Button1Click();
        entradasApart = Coluna(pagina.DBGridNaoAutorizadas);
        dialogos.answerYes();
        pagina.Button2Click();
        return pagina.UltimoResumo();
    }
    // "Pega notas dos XML´s importados", then "Efetuar a transferencia para
    // auditoria", both answered Yes; the message the run ends with.
    QString TransfereSaidas() {
        TFrEditaNotaSai janela;
        janela.MostraModal = [] { return int(QDialog::Rejected); };
        janela.Execute(0);
        dialogos.answerYes();
        janela.Button1->click();
        saidasApart = Coluna(janela.DBGridNaoAutorizadas);
        dialogos.answerYes();
        janela.Button2->click();
        const QStringList m = dialogos.messages();
        return m.isEmpty() ? QString() : m.last();
    }

    QStringList Linhas(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    // Each audit note of a table with its items' values, in item order.
    QStringList Notas(const QString& notas, const QString& itens) {
        QStringList r;
        for (const QString& n : Linhas(notas)) {
            const QString codigo = n.section(QLatin1Char('|'), 0, 0);
            r << n.section(QLatin1Char('|'), 1) + QLatin1Char('|') +
                     Linhas(itens.arg(codigo)).join(QLatin1Char(';'));
        }
        return r;
    }
    QStringList Entradas() {
        return Notas(QStringLiteral("SELECT CODIGO, NUMERO, MODELO, REMETENTE, CAST(VLRTOTNOTA AS VARCHAR(20)) "
                                    "FROM AUD_ENT000_NOTAS ORDER BY NUMERO"),
                     QStringLiteral("SELECT CAST(VALORPRODUTO AS VARCHAR(20)) FROM AUD_ENT001_ITENS WHERE CODIGONOTA = %1 "
                                    "ORDER BY CAST(NUMORDEMITEM AS INTEGER)"));
    }
    QStringList Saidas() {
        return Notas(QStringLiteral("SELECT CODIGO, NUMEROINI, CODDOCTOFISCAL, CAST(VLRTOTNOTA AS VARCHAR(20)), DESTINATARIO "
                                    "FROM AUD_SAI000_NOTAS ORDER BY NUMEROINI"),
                     QStringLiteral("SELECT CAST(VALORPRODUTO AS VARCHAR(20)) FROM AUD_SAI001_ITENS WHERE CODIGONOTA = %1 "
                                    "ORDER BY CAST(NUMORDEMITEM AS INTEGER)"));
    }
    // NNF|SITUACAO of a list of notes left out, sorted.
    static QStringList Coluna(ui::DBGrid* g) {
        QStringList r;
        fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
        if (!q || !q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(QStringLiteral("NNF")).AsString().trimmed() + QLatin1Char('|') +
                     q->FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
        q->First();
        std::sort(r.begin(), r.end());
        return r;
    }

    bool ok = false;
    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud, apl;
    Tdmarquivos dm;
    Tdmarquivosapl dmApl;
    std::unique_ptr<Tdmxmlfb2> armazem;
    QStringList relatos;
    QStringList entradasApart, saidasApart;

private:
    Tdmarquivos* anteriorDm = nullptr;
    Tdmxmlfb2* anteriorXml = nullptr;
    TFrMensBrevanton2::Relator anterior;
    TInfServico servicoAntes;
};

TEST(SequenciaDoAuditor, TheCorpusReachesTheAuditTablesOfEachCompanyThroughTheWindowsWithTheStoreClosedInBetween) {
    const Empresa empresas[] = {
        // A small retailer of PE: NF-e sales (two to itself), NFC-e sales
        // without recipient and a denied note (its bare NFe files, without
        // nfeProc, are no notes the import stores).
        {"24494200000106",
         "PE",
         {},
         {"131|65|41.50|99999999999|19.50;22.00", "760|65|16.00|99999999999|10.00;6.00",
          "1080|55|120.00|24494200000106|100.00;20.00", "2026|55|158.70|24494200000106|158.70",
          "2520|55|170.00|7068238000106|170.00", "2521|55|46.58|7068238000106|40.44"},
         {},
         {"2031|DENEGADA"}},
        // A purchase (layout 3.10), and a sale whose protocol says 217.
        {"11156983000176", "PE", {"45|55|3726794000163|4.00|4.00"}, {}, {}, {"49|NAO AUTORIZADA"}},
        // NFC-e sales with and without recipient, and an NFC-e bought,
        // authorised late.
        {"10422724000187",
         "SP",
         {"1305|65|23285089000185|30.00|12.00;12.00;3.00;3.00"},
         {"6|65|42.00|99999999999|42.00", "7|65|9.90|10422724000187|9.90;9.90;9.90"},
         {},
         {}},
        // Layouts 1.10, 3.10 and 4.00 sold, 2.00 bought.
        {"64542918000145",
         "SP",
         {"325312307|55|22257735000138|3742.20|49.50;439.00"},
         {"204803991|55|3977.00|22257735000138|10.82;936.18", "588097667|55|2799.60|22257735000138|1000000.00",
          "748671546|55|832.00|64542918000145|832.00"},
         {},
         {}},
        // The recipient of an nfeProc without protocol, and of a note
        // cancelled by an event inside its own file.
        {"81493979000189", "SP", {}, {}, {"1|SEM PROTOCOLO"}, {}},
        {"10702368000155", "SP", {}, {}, {"57366|CANCELADA"}, {}},
    };
    for (const Empresa& e : empresas) {
        SCOPED_TRACE(e.cnpj);
        Auditoria a(e);
        ASSERT_TRUE(a.ok);
        a.ImportaCorpus();
        ASSERT_FALSE(a.armazem->BancoConectado()) << "the workbench closes the store after the import";

        const ResumoTransfXml r = a.TransfereEntradas();
        EXPECT_FALSE(a.armazem->BancoConectado()) << "the entry transfer closes the store it opened";
        EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
        EXPECT_EQ(a.Entradas(), e.entradas);
        EXPECT_EQ(a.entradasApart, e.entradasNaoAutorizadas);
        EXPECT_EQ(std::accumulate(r.naoAutorizadas.cbegin(), r.naoAutorizadas.cend(), 0), int(e.entradasNaoAutorizadas.size()));

        const QString fim = a.TransfereSaidas();
        EXPECT_FALSE(a.armazem->BancoConectado());
        EXPECT_TRUE(fim.startsWith(QStringLiteral("Importação concluída; notas transferidas: %1; notas com falha: 0")
                                       .arg(e.saidas.size())))
            << fim.toStdString();
        EXPECT_TRUE(fim.contains(QStringLiteral("notas não autorizadas, não transferidas: %1").arg(e.saidasNaoAutorizadas.size())))
            << fim.toStdString();
        EXPECT_EQ(a.Saidas(), e.saidas);
        EXPECT_EQ(a.saidasApart, e.saidasNaoAutorizadas);
        // The final consumer is one register row, whatever the number of sales.
        const bool consumidor = std::any_of(e.saidas.cbegin(), e.saidas.cend(),
                                            [](const QString& s) { return s.contains(QLatin1String(kConsumidor)); });
        EXPECT_EQ(a.Linhas(QStringLiteral("SELECT CODIGO, NOME, CNPJ FROM AUD_04_EMIT_DESTIN WHERE CODIGO = %1")
                               .arg(QLatin1String(kConsumidor))),
                  consumidor ? QStringList{QStringLiteral("99999999999|CONSUMIDOR FINAL|")} : QStringList{});
        EXPECT_TRUE(a.relatos.isEmpty()) << a.relatos.join('\n').toStdString();
    }
}

}  // namespace
