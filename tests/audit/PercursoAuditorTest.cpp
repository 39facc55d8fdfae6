// A new auditor's first day with a company of the home state whose
// establishment has a 12-digit registration, driven through the windows in
// the order the auditor takes them: AUDITAR on a company that has no audit
// file yet, the import of its NF-e, SINTEGRA and ECF files from the
// workbench, the entry and output transfers from the note editors, the
// indication grid, and the entry notes printed. Every window opens where the
// step is, and nothing is shown that is not about the company's data.

#include "BancadaTeste.h"

#include "app/TFrInicial.h"
#include "audit/TFrAuditoriasEcfTdm.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "audit/TFrAuditoriasSintegra.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "common/TFrAguarde.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaEntTransf.h"
#include "editors/TFrEditaNotaSai.h"
#include "imports/ecf/TFrIniImportaECF.h"
#include "common/TVarDb.h"
#include "imports/ecf/Tdmecf.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/nfe/DocumentoNfeXml.h"
#include "imports/sintegra/TFrIniImportaSintegra.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "report/Preview.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <iostream>
#include <memory>

namespace {

using bancadateste::Bancada;

// These digits are repeated as literals in the SQL of SetUp and must also be the ones the ECF dump
// carries, since the ECF message is checked for them. Changing the constant alone would split the
// notes, the rows and the dump into different taxpayers.
const QString kCnpj = QStringLiteral("18219329000103");  // the taxpayer of the ECF dump of the corpus
// Twelve digits. The SQL of SetUp inserts the same value as a number, and SetUp then asserts that
// it comes back from the loaded establishment as exactly this text.
const QString kInscricao = QStringLiteral("123456789012");
const QString kFornecedor = QStringLiteral("44555666000199");
const QString kCliente = QStringLiteral("11222333000181");

// The access key of a note of that emitter (43 digits and the check digit).
QString Chave(int numero, const QString& cnpj) {
    // The pieces add up to 43 digits: 6 + 14 (the CNPJ) + 5 + 9 + 1 + 8. For numero 1 the tail is
    // 000000001, 1, 00000001. rightJustified pads but does not cut here, so a number of more than
    // 8 digits would make the key too long. The month inside the fixed prefix agrees with the
    // April 2015 dates SetUp passes.
    const QString base = QStringLiteral("351504") + cnpj + QStringLiteral("55001") +
                         QString::number(numero).rightJustified(9, QLatin1Char('0')) + QStringLiteral("1") +
                         QString::number(numero).rightJustified(8, QLatin1Char('0'));
    // The check digit is computed over those 43 digits and appended last, which gives the 44
    // digits that both the Id attribute and chNFe carry.
    return base + QString::number(DigitoChaveNfe(base));
}

// grupo names both the opening and the closing tag, so the same builder serves enderEmit and
// enderDest. The values go in unescaped and are read as Latin-1: plain ASCII without & or < is
// what keeps the XML well formed.
QString Endereco(const char* grupo, const char* mun, const char* uf) {
    return QStringLiteral("<%1><xLgr>RUA DO COMERCIO</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><cMun>1721000</cMun>"
                          "<xMun>%2</xMun><UF>%3</UF><CEP>77000000</CEP></%1>")
        .arg(QLatin1String(grupo), QLatin1String(mun), QLatin1String(uf));
}

// An authorised note of one item taxed at 12 % (entry: from the supplier in
// SP; output: from the audited establishment to a customer of its town).
QByteArray Nota(int numero, bool saida, const char* data) {
    // The direction swaps emitter and recipient, and with them the names, addresses, registrations
    // and the CFOP (6102 coming in, 5102 going out). Item, amounts and tax are the same both ways.
    const QString emitente = saida ? kCnpj : kFornecedor;
    const QString dest = saida ? kCliente : kCnpj;
    const QString chave = Chave(numero, emitente);
    // Each literal gets its own arg calls before the pieces are joined, so the markers start again
    // at %1 in each one. The amounts have to agree across item and totals: 10 units at 10.00 make
    // 100.00, and 12 % of that is the 12.00 of both vICMS fields. The 100.00 is looked for again
    // in the printed report.
    const QString doc =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
                       "<infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><cUF>35</cUF><cNF>%2</cNF><natOp>VENDA</natOp>"
                       "<mod>55</mod><serie>1</serie><nNF>%3</nNF><dhEmi>%4T10:00:00-03:00</dhEmi><tpNF>1</tpNF></ide>")
            .arg(chave)
            .arg(numero, 8, 10, QLatin1Char('0'))
            .arg(numero)
            .arg(QLatin1String(data)) +
        QStringLiteral("<emit><CNPJ>%1</CNPJ><xNome>%2</xNome>%3<IE>%4</IE></emit>")
            .arg(emitente, saida ? QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA") : QStringLiteral("FORNECEDOR PAULISTA"),
                 saida ? Endereco("enderEmit", "CAPITAL", "QZ") : Endereco("enderEmit", "SAO PAULO", "SP"),
                 saida ? kInscricao : QStringLiteral("111222333444")) +
        QStringLiteral("<dest><CNPJ>%1</CNPJ><xNome>%2</xNome>%3<IE>%4</IE></dest>")
            .arg(dest, saida ? QStringLiteral("CLIENTE DA CAPITAL") : QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA"),
                 Endereco("enderDest", "CAPITAL", "QZ"), saida ? QStringLiteral("290000001") : kInscricao) +
        QStringLiteral("<det nItem=\"1\"><prod><cProd>P%1</cProd><cEAN/><xProd>ARROZ 5KG</xProd><NCM>10063021</NCM>"
                       "<CFOP>%2</CFOP><uCom>UN</uCom><qCom>10.0000</qCom><vUnCom>10.00</vUnCom><vProd>100.00</vProd>"
                       "<cEANTrib/><uTrib>UN</uTrib><qTrib>10.0000</qTrib><vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod>"
                       "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC>"
                       "<pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS></imposto></det>")
            .arg(numero)
            .arg(saida ? QStringLiteral("5102") : QStringLiteral("6102")) +
        QStringLiteral("<total><ICMSTot><vBC>100.00</vBC><vICMS>12.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
                       "<vProd>100.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
                       "<vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>100.00</vNF>"
                       "</ICMSTot></total></infNFe></NFe>"
                       "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>%1</chNFe><nProt>135150000%2</nProt>"
                       "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
            .arg(chave)
            .arg(numero, 6, 10, QLatin1Char('0'));
    // The encoding has to match the one declared in the XML prologue above.
    return doc.toUtf8();
}

// A SINTEGRA file of April 2015 of the company: records 10, 11 and 90.
QByteArray Sintegra() {
    // Pads with blanks and, through the last argument, also cuts to exactly n characters. The
    // records are read by position, so one field of the wrong width would shift all those after
    // it. The 12-digit registration becomes 14 characters with two blanks at the end.
    const auto campo = [](const QString& t, int n) { return t.leftJustified(n, QLatin1Char(' '), true); };
    // The widths add up to 126: 2 + 14 + 14 + 35 + 30 + 2 + 10 + 16 + 3. The 16 digits are the
    // first and last day of April 2015, written year first.
    const QString r10 = QStringLiteral("10") + kCnpj + campo(kInscricao, 14) +
                        campo(QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA"), 35) + campo(QStringLiteral("CAPITAL"), 30) +
                        QStringLiteral("QZ") + QStringLiteral("6332150000") + QStringLiteral("2015040120150430") +
                        QStringLiteral("331");
    // Again 126 characters: 2 + 34 + 5 + 22 + 15 + 8 + 28 + 12. The empty campo keeps the place of
    // a field that is left blank.
    const QString r11 = QStringLiteral("11") + campo(QStringLiteral("AVENIDA JK"), 34) + QStringLiteral("00100") +
                        campo(QString(), 22) + campo(QStringLiteral("CENTRO"), 15) + QStringLiteral("77000000") +
                        campo(QStringLiteral("FULANO DE TAL"), 28) + QStringLiteral("006332150000");
    // The count at the end of 9900000003 covers the three records of the file, this one included,
    // so a record added above has to raise it. Widths: 2 + 14 + 14 + 95 + 1 = 126.
    const QString r90 = QStringLiteral("90") + kCnpj + campo(kInscricao, 14) +
                        campo(QStringLiteral("9900000003"), 95) + QStringLiteral("1");
    // The last record is closed by a line break as well. Latin-1 writes one byte per character,
    // which keeps the positions counted above true in bytes.
    return (QStringList{r10, r11, r90}.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Creates the folder first, because the notes go into a subfolder that does not exist yet. The
// file is flushed and closed when f leaves scope. A failed ASSERT returns from this function
// alone, not from SetUp.
void Grava(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Fixture that puts its own main, waiting and company settings windows, and a recording preview,
// in the place of the program's globals. SetUp keeps each former pointer and TearDown puts it
// back, so whatever is added to one has to be added to the other.
class Percurso : public Bancada {
protected:
    // The walk begins without an audit file: the first message the test expects is the one saying
    // that the file was created.
    bool copiaAuditoria() const override { return false; }
    void SetUp() override {
        // The base comes first because the members used here without being declared in this class,
        // such as apl, servico and dialogos, belong to it.
        Bancada::SetUp();
        aguardeAnterior = FrAguarde;
        aguarde = std::make_unique<TFrAguarde>();
        FrAguarde = aguarde.get();
        inicialAnterior = FrInicial;
        inicial = std::make_unique<TFrInicial>();
        FrInicial = inicial.get();
        configAnterior = FrConfigEmp;
        configEmp = std::make_unique<TFrConfigEmp>();
        FrConfigEmp = configEmp.get();
        // A new audit has no revenue codes: the workbench opens the company
        // settings, where the auditor types one code of each anticipation
        // and the opening cash balance, and presses "&OK".
        configEmp->MostraModal = [this] {
            TFrConfigEmp& c = *configEmp;
            // Each code is typed into its box and then taken over by the button beside it, before
            // the next one is typed. The replaced hook shows no window and runs no event loop: the
            // handlers are called directly and the result is read straight after "&OK".
            c.Edit3->setText(QStringLiteral("1145"));
            c.Button2->click();
            c.Edit4->setText(QStringLiteral("2175"));
            c.Button6->click();
            // This balance comes back at the end of the test as the first row of the cash
            // movement, there written 1234,56.
            c.Edit1->setText(QStringLiteral("1.234,56"));
            c.BitBtn1Click();
            return c.result();
        };
        // setPreviews hands back the object it replaces, which TearDown needs. From here on a
        // printed report lands in previews, where the test reads its text.
        previewsAnterior = report::setPreviews(&previews);
        // Both are globals that outlive a test in the same process, so they are emptied here and
        // once more in TearDown.
        VarDbImpSinte.Limpa();
        VarDbImpEcf.Limpa();

        // Three rows that hang together: the establishment names the company through CODEMPRESA
        // and the period names the establishment through CODESTAB 301. The registration is
        // inserted as a number in both of the first two.
        SqlApl("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) "
               "VALUES (18219329000103, 'EMPRESA DE TESTE DE DESENV LTDA', 'TESTE', 123456789012)");
        SqlApl("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
               "END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (301, 18219329000103, 'TESTE LOJA', 123456789012, "
               "18219329000103, 'AVENIDA', 'JK', '100', 'CENTRO', 'CAPITAL', 'QZ')");
        // The period has to cover the April dates of the imported files, and its first day is the
        // date expected on the opening cash balance.
        SqlApl("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
               "VALUES (3001, 301, 'EXERCICIO 2015', '2015-01-01', '2015-12-31')");
        // Starts from an empty context, so nothing that was in it before can pass for data of this
        // company.
        servico = TInfServico();
        // Runs one SELECT and hands its first row to the loader given as a member pointer. The
        // ASSERT leaves the lambda only, so SetUp would go on; the check of ServicoValido after
        // the three calls is what judges the whole.
        const auto carrega = [this](const char* sql, bool (TInfServico::*carga)(const fb::Query&)) {
            fb::Query q(apl, &apl.DefaultTransaction());
            q.setSql(QString::fromUtf8(sql));
            q.Open();
            ASSERT_FALSE(q.Eof()) << sql;
            (servico.*carga)(q);
        };
        carrega("SELECT * FROM AUD_01_EMPRESA WHERE CODIGO = 18219329000103", &TInfServico::CarregaEmpresa);
        carrega("SELECT * FROM AUD_02_ESTAB WHERE CODIGO = 301", &TInfServico::CarregaEstab);
        carrega("SELECT * FROM AUD_03_PERIODO WHERE CODIGO = 3001", &TInfServico::CarregaExercicio);
        ASSERT_TRUE(servico.ServicoValido());
        // Guards the point of the test: the 12 digits have to survive the way from a numeric
        // column to text unchanged.
        ASSERT_EQ(servico.Estab.INSCRICAOESTADUAL, kInscricao);

        // The taxpayer's files, where the auditor keeps them.
        Grava(arquivos.file(QStringLiteral("xml/entrada1.xml")), Nota(1, false, "2015-04-10"));
        // Both notes have number 1 and still get different keys, because the emitter's CNPJ is
        // part of the key.
        Grava(arquivos.file(QStringLiteral("xml/saida1.xml")), Nota(1, true, "2015-04-15"));
        Grava(arquivos.file(QStringLiteral("SINTEGRA_0415.TXT")), Sintegra());
        // The import works on a copy, which leaves the corpus file out of reach. QFile::copy
        // refuses to overwrite, so the target name has to be new in the folder.
        ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")),
                                arquivos.file(QStringLiteral("ECF_0415.TDM"))));
    }
    void TearDown() override {
        // A watcher whose window never came is still ticking. It goes first, because its callback
        // captures this fixture and would otherwise run on while the windows are taken down.
        for (QTimer* t : vigias) delete t;
        vigias.clear();
        delete FrIniImportaSintegra;
        Tdmdbsint& s = dmdbsint();
        // The pool counts from 1, hence the inclusive upper bound. The queries are closed before
        // the transaction is committed and the connection closed.
        for (int i = 1; i <= s.pool().Quantidade(); ++i) s.FechaQueryGenerico(s.pool().ds(i));
        if (s.db.Connected()) {
            if (s.tr.InTransaction()) s.tr.Commit();
            s.db.Close();
        }
        Tdmecf& e = dmecf();
        for (int i = 1; i <= e.pool().Quantidade(); ++i) e.FechaQueryGenerico(e.pool().ds(i));
        e.FechaBancoDeDados();
        VarDbImpSinte.Limpa();
        VarDbImpEcf.Limpa();
        // previews is a member and dies with the fixture, so the global has to let go of it before
        // that.
        report::setPreviews(previewsAnterior);
        // Each global is pointed back before the object it named is destroyed, and the windows go
        // in the reverse order of their creation.
        FrConfigEmp = configAnterior;
        configEmp.reset();
        FrInicial = inicialAnterior;
        inicial.reset();
        FrAguarde = aguardeAnterior;
        aguarde.reset();
        Bancada::TearDown();
    }

    // Once the modal window of that name is in front, passo runs on it and
    // the window is closed as Esc closes it.
    void NaJanela(const QString& nome, std::function<void(QWidget*)> passo) {
        // Has to be armed before the click that opens the window: that click does not return until
        // the window closes, and the timer fires from the event loop running inside it.
        auto* t = new QTimer;
        // Kept for TearDown to delete. A timer must not be destroyed from inside its own callback,
        // so it is merely stopped there.
        vigias << t;
        t->setInterval(5);
        // nome and passo are captured by value because NaJanela returns long before the timer
        // finds its window.
        QObject::connect(t, &QTimer::timeout, [this, t, nome, passo] {
            QWidget* m = QApplication::activeModalWidget();
            // Another modal window in front, or none, just means another try 5 ms later.
            if (!m || m->objectName() != nome) return;
            // Stopped before passo runs: the step may open boxes with event loops of their own, in
            // which the timer would fire again and repeat it.
            t->stop();
            // Builds the order of windows that the test compares at the end, where one that opened
            // out of turn or not at all shows up.
            janelas << nome;
            passo(m);
            // Esc leaves an inner page first: pressed until the window is gone.
            for (int i = 0; i < 8 && m->isVisible(); ++i) {
                // A step that already closed its window leaves the loop nothing to do, so an
                // accepted dialog keeps its result. The limit of 8 keeps a window that refuses to
                // close from looping without end.
                if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
                else m->close();
            }
        });
        t->start();
    }
    // Checks the enabled state because click() on a disabled button silently does nothing, and the
    // failure would then appear several steps later. EXPECT is used since the fatal macros cannot
    // stand in a function that returns a value.
    QPushButton* Botao(const char* nome) {
        auto* b = w->findChild<QPushButton*>(QLatin1String(nome));
        EXPECT_TRUE(b && b->isEnabled()) << nome;
        return b;
    }
    int Conta(const QString& tabela) {
        return ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }

    std::unique_ptr<TFrAguarde> aguarde;
    TFrAguarde* aguardeAnterior = nullptr;
    std::unique_ptr<TFrInicial> inicial;
    TFrInicial* inicialAnterior = nullptr;
    std::unique_ptr<TFrConfigEmp> configEmp;
    TFrConfigEmp* configAnterior = nullptr;
    testsupport::TempFolder arquivos;
    testsupport::TempFolder saida;
    // Built from the path of saida, so saida has to stay declared before it.
    report::RecordingPreviews previews{saida.path()};
    report::Previews* previewsAnterior = nullptr;
    QList<QTimer*> vigias;
    QStringList janelas;
};

TEST_F(Percurso, AHomeStateCompanyWithA12DigitRegistrationGoesFromAuditarToAPrintedReport) {
    // The window is given the folder and not the files, so both notes travel in one batch: its
    // question counts 1 folder and 2 files.
    const QString pastaXml = QDir::toNativeSeparators(arquivos.file(QStringLiteral("xml")));
    QStringList passos, caixa;
    // The whole walk lives in this hook, which the workbench calls in place of its modal loop. It
    // must be set before the click on Button27 below, because that click runs it to the end.
    w->MostraModal = [&]() -> int {
        w->show();
        passos << QStringLiteral("bancada ") + PaginaAtual();

        // ---- the NF-e files: "XML's" of the panel, one batch of the folder.
        NaJanela(QStringLiteral("FrIniDllXmlNfe2"), [&](QWidget* m) {
            auto* j = static_cast<TFrIniDllXmlNfe2*>(m);
            j->Button3Click();
            // The description is quoted in the first question of the import, which the test checks
            // word for word.
            j->Edit1->setText(QStringLiteral("abril 2015"));
            j->ListBox1->addItem(pastaXml);
            // Answers are queued before the click, since the handler asks and goes on without
            // returning. They are used up in the order of the questions.
            dialogos.answerYes().answerYes();
            j->Button8Click();
        });
        Botao("Button58")->click();
        passos << QStringLiteral("xml ") + PaginaAtual();

        // ---- the SINTEGRA file: "Examina Sintegras", then its import window.
        Botao("ButtonExaminaSintegras")->click();
        // Armed after the examination page is open, because it is Button32 of that page that
        // brings up the window.
        NaJanela(QStringLiteral("FrIniImportaSintegra"), [&](QWidget* m) {
            auto* j = static_cast<TFrIniImportaSintegra*>(m);
            j->BitBtn11Click();
            j->Edit1->setText(arquivos.file(QStringLiteral("SINTEGRA_0415.TXT")));
            // Yes to the import, No to "apaga dados atuais?", in that order.
            dialogos.answerYes().answerNo();
            j->Button2Click();
        });
        w->PaginaSintegra->Button32->click();
        passos << QStringLiteral("sintegra ") + PaginaAtual();
        // Each examination leaves its own page in front, so the walk goes back to the main page
        // before the next button is pressed.
        w->MostraPaginaPrincipal();

        // ---- the ECF dump: "Examina ECF-TDM", then its import window.
        Botao("ButtonExaminaEcfTdm")->click();
        NaJanela(QStringLiteral("FrIniImportaECF"), [&](QWidget* m) {
            auto* j = static_cast<TFrIniImportaECF*>(m);
            j->BotaoImportaTdm->click();
            // Two answers of different kinds for one click: the path for the file dialog, then Yes
            // to the question that quotes this path.
            dialogos.answerOpenFile(arquivos.file(QStringLiteral("ECF_0415.TDM"))).answerYes();
            j->BotaoImportaArquivo->click();
        });
        w->PaginaEcfTdm->Button49->click();
        passos << QStringLiteral("ecf ") + PaginaAtual();
        w->MostraPaginaPrincipal();

        // ---- the entry transfer: Operações > Notas de Entradas, its transfer page.
        NaJanela(QStringLiteral("FrEditaNotaEnt"), [&](QWidget* m) {
            auto* j = static_cast<TFrEditaNotaEnt*>(m);
            // The notes are fetched by the first button and moved by the second, each after a
            // question of its own, so one Yes is queued ahead of each click.
            dialogos.answerYes();
            j->Button1->click();
            dialogos.answerYes();
            j->PagTransf->Button2->click();
        });
        EXPECT_TRUE(w->ExecutaHandler(QStringLiteral("NotasdeEntradas3Click")));

        // ---- the output transfer: Operações > Notas de Saídas.
        NaJanela(QStringLiteral("FrEditaNotaSai"), [&](QWidget* m) {
            auto* j = static_cast<TFrEditaNotaSai*>(m);
            dialogos.answerYes();
            j->Button1->click();
            dialogos.answerYes();
            j->Button2->click();
        });
        EXPECT_TRUE(w->ExecutaHandler(QStringLiteral("NotasdeSaidas1Click")));

        // ---- the indication grid, every month of the year.
        NaJanela(QStringLiteral("FrDlgMesAnoFis2"), [](QWidget* m) {
            auto* d = static_cast<TFrDlgMesAnoFis2*>(m);
            // The last entry of each list is taken by position, so the step depends on the order
            // in which the dialog fills its combos.
            d->ComboBoxMes->setCurrentIndex(d->ComboBoxMes->count() - 1);
            d->ComboBoxAno->setCurrentIndex(d->ComboBoxAno->count() - 1);
            d->BitBtn2->click();
        });
        Botao("Button67")->click();
        passos << QStringLiteral("indicação ") + PaginaAtual();
        // A grid without a data set is written as -1, which makes the comparison of passos fail
        // with a readable text. The expected 1 is the single item of the entry note.
        passos << QStringLiteral("itens %1").arg(w->DBGrid34->DataSet() ? w->DBGrid34->DataSet()->RecordCount() : -1);
        w->MostraPaginaPrincipal();

        // ---- the entry notes printed from their editor.
        NaJanela(QStringLiteral("FrEditaNotaEnt"), [&](QWidget* m) { static_cast<TFrEditaNotaEnt*>(m)->Button26->click(); });
        EXPECT_TRUE(w->ExecutaHandler(QStringLiteral("NotasdeEntradas3Click")));

        // ---- the cash movement of the year opens with the balance typed at AUDITAR.
        Botao("Button170")->click();
        Botao("Button128")->click();
        // If the grid or its data set is missing, caixa stays empty, and the ASSERT after the walk
        // reports it.
        if (auto* g = w->findChild<ui::DBGrid*>(QStringLiteral("DBGrid66")); g && g->DataSet()) {
            fb::Query& q = *g->DataSet();
            for (q.First(); !q.Eof(); q.Next())
                caixa << q.FieldByName(QStringLiteral("DATA")).AsString() + QLatin1Char('|') +
                             q.FieldByName(QStringLiteral("HIST")).AsString().trimmed() + QLatin1Char('|') +
                             q.FieldByName(QStringLiteral("RECEBIMENTO")).AsString() + QLatin1Char('|') +
                             q.FieldByName(QStringLiteral("PAGAMENTO")).AsString() + QLatin1Char('|') +
                             q.FieldByName(QStringLiteral("ORIG_LANC")).AsString();
        }
        return int(QDialog::Rejected);
    };
    // A step that stops on a window nobody answers fails the test instead of hanging.
    QTimer guarda;
    guarda.setSingleShot(true);
    // Writes the boxes shown and the steps reached so far to the error stream, then names the
    // window in front, which together tell where the walk stopped.
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        for (const auto& d : dialogos.shown()) std::cerr << "shown [" << d.title.toStdString() << "] " << d.text.toStdString() << "\n";
        std::cerr << "passos: " << passos.join(" / ").toStdString() << "\n";
        FAIL() << "stuck on " << (m ? m->objectName().toStdString() : std::string("no modal window"));
    });
    guarda.start(90000);
    // Runs the entire walk before it returns. The guard is stopped right afterwards, so its 90
    // seconds cover the walk and not the checks.
    inicial->Button27->click();
    guarda.stop();

    EXPECT_EQ(janelas, QStringList({"FrIniDllXmlNfe2", "FrIniImportaSintegra", "FrIniImportaECF", "FrEditaNotaEnt",
                                    "FrEditaNotaSai", "FrDlgMesAnoFis2", "FrEditaNotaEnt"}));
    EXPECT_EQ(passos, QStringList({"bancada TabSheet6", "xml TabSheet6", "sintegra TabSheet14", "ecf TabSheet15",
                                   "indicação TabSheet13", "itens 1"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join(" || ").toStdString();
    // Every box on the way is about the company's own data: the new file,
    // the seed of the CFOP conversion, the taxpayer's ECF registration and
    // each import's or transfer's outcome.
    const QStringList mensagens = Mensagens();
    // Beginnings of the messages, in order of appearance; the rest of a text is left open, as the
    // ECF message goes on with the data of the dump.
    const QStringList esperadas = {
        QStringLiteral("banco de dados ") + ArquivoAuditoria() + QStringLiteral(" criado"),
        QStringLiteral("CFOP de origem com mais de um CFOP de destino"),
        QStringLiteral("parametros \"Códigos de Receitas da Antecipação Parcial ou da Antecipação Total estão vazios."),
        QStringLiteral("operação concluída\n\nIMPORTADO\nTIPO10: 1 linhas\nTIPO11: 1 linhas\nTIPO90: 1 linhas\n"),
        QStringLiteral("TipoReg         = E02"),
        QStringLiteral("Importação concluída; notas transferidas: 1; notas com falha: 0"),
    };
    // Fatal, because the checks after it read the list by index.
    ASSERT_EQ(mensagens.size(), esperadas.size()) << mensagens.join("\n----\n").toStdString();
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_TRUE(mensagens.at(i).startsWith(esperadas.at(i))) << i << ": " << mensagens.at(i).toStdString();
    EXPECT_TRUE(mensagens.at(4).contains(QStringLiteral("CnpjUsuario     = 18219329000103"))) << mensagens.at(4).toStdString();
    EXPECT_EQ(dialogos.questions(),
              QStringList({QStringLiteral("prossegue na importação descrita como \"abril 2015\"?"),
                           QStringLiteral("confirma a importação dos arquivos *.xml das pastas abaixo: 1 pasta(s), 2 arquivo(s)?"),
                           QStringLiteral("IMPORTAR SINTEGRA NO ARQUIVO <") + arquivos.file(QStringLiteral("SINTEGRA_0415.TXT")) +
                               QStringLiteral(">?"),
                           QStringLiteral("apaga dados atuais?"),
                           QStringLiteral("importa arquivo TDM [") + arquivos.file(QStringLiteral("ECF_0415.TDM")) +
                               QStringLiteral("]?"),
                           QStringLiteral("busca notas xml importadas?"),
                           QStringLiteral("transporta arquivos xml´s para notas e ítens do módulo auditoria?"),
                           QStringLiteral("busca notas xml importadas?"),
                           QStringLiteral("TRANSFERE os registroa abaixo para notas de saídas?")}));
    // Ten answers were queued, nine for the questions above and one for the file dialog. Any left
    // over would mean that a box did not appear.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    ASSERT_FALSE(caixa.isEmpty());
    // The payment column is empty, hence the two bars in a row.
    EXPECT_EQ(caixa.first(), QStringLiteral("01/01/2015|SALDO INICIAL CAIXA|1234,56||0"));

    // What each step left in the audit file.
    EXPECT_EQ(Conta(QStringLiteral("X001_IDE")), 2);
    EXPECT_EQ(Conta(QStringLiteral("TIPO10")), 1);
    // This number comes from the content of the corpus dump, so it changes only together with that
    // file.
    EXPECT_EQ(Conta(QStringLiteral("A112_REGE12")), 20);
    EXPECT_EQ(Conta(QStringLiteral("AUD_ENT000_NOTAS")), 1);
    EXPECT_EQ(Conta(QStringLiteral("AUD_ENT001_ITENS")), 1);
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI000_NOTAS")), 1);
    // Joins the ESTADO of rows 1 to 3 in code order: "111" requires all three rows to be there
    // with the value 1, while a missing row would give a shorter text.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT LIST(ESTADO, '') FROM (SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO "
                                            "BETWEEN 1 AND 3 ORDER BY CODIGO)")),
              QStringLiteral("111"));
    // One print was asked for during the walk. The check is fatal because last() needs a preview
    // to return.
    ASSERT_EQ(previews.count(), 1);
    const QString impresso = previews.last().plainText();
    EXPECT_TRUE(impresso.contains(QStringLiteral("FORNECEDOR PAULISTA"))) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("100,00"))) << impresso.toStdString();
    // Leaving the workbench has to close the connection to the audit file.
    EXPECT_FALSE(emp->db.Connected());
}

}  // namespace
