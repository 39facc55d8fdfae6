// Two copies of the NCM tool importing into one NCM.GDB at once: real
// processes (this test program started again, running only the other
// copy's body below), each through "Importa SVC" of the lookup window.

#include "GravacaoAberta.h"
#include "NcmFixture.h"
#include "OutrosProgramas.h"
#include "text/Cp1252.h"
#include "tools/ncm/Calculaantec.h"
#include "tools/ncm/Consultasdiversas.h"
#include "tools/ncm/Dmodtabelas.h"

#include <QFile>
#include <QPushButton>

#include <map>
#include <memory>

namespace {

using testsupport::OutrosProgramas;

const char* kCorpo = "NcmOutraCopia.DISABLED_ImportaSvc";
const char* kCorpoLote = "NcmOutraCopia.DISABLED_PreencheLote";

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

// A batch 1 of n notes on NCM.GDB, made by the test before any copy runs,
// from SP (12 %): note i is worth 100 + i; every fifth has a partial item of
// 40.00 already, every thirteenth is covered whole by a total item, every
// eleventh has no value. What one fill and one calculation must leave, per
// note: "items|sum of partial items|credit".
class LoteDeNotas {
public:
    std::map<int, QString> esperado;
    void Cria(zelmonte::Tdmdb& m, int n) {
        m.EnviaComandoDb(QStringLiteral("INSERT INTO CADLOTES_00CADUFS (UF, NOME_UF, ALIQUOTA_ICMS) VALUES ('SP', 'SP', 12)"));
        m.EnviaComandoDb(QStringLiteral("INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'LOTE')"));
        m.EnviaComandoDb(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM) VALUES "
            "(:I, 1, :I, IIF(MOD(:I, 11) = 0, NULL, 100 + :I), 'SP'); "
            "IF (MOD(:I, 5) = 0) THEN INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) "
            "VALUES (GEN_ID(GEN_CADLOTES_03ANTPARCIAIS, 1), :I, 40); "
            "IF (MOD(:I, 13) = 0) THEN INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, VALOR) "
            "VALUES (:I, :I, 100 + :I); I = I + 1; END END").arg(n));
        for (int i = 1; i <= n; ++i) {
            const bool semValor = i % 11 == 0;
            const int valor = 100 + i;
            int itens = 0, soma = 0;
            if (i % 5 == 0) ++itens, soma += 40;
            // What is left uncovered gets one item.
            const int resto = semValor ? 0 : valor - soma - (i % 13 == 0 ? valor : 0);
            if (resto > 0) ++itens, soma += resto;
            // A note without a value is credited 0.
            const QString credito = QString::number(semValor ? 0.0 : valor * 12 / 100.0, 'f', 2);
            esperado[i] = QString::number(itens) + '|' + QString::number(soma) + '|' + credito;
        }
    }
    // The same, read from the file after the copies ended.
    static std::map<int, QString> Lido(fb::Database& db) {
        std::map<int, QString> r;
        const QStringList linhas = ncmteste::NcmFixture::Linhas(
            db, QStringLiteral("SELECT N.CODIGO, COALESCE(P.ITENS, 0), COALESCE(P.SOMA, 0), N.CREDITOFISCAL "
                               "FROM CADLOTES_02NOTAS N LEFT JOIN ( SELECT CODIGONOTA, COUNT(*) ITENS, SUM(VALOR) SOMA "
                               "FROM CADLOTES_03ANTPARCIAIS GROUP BY CODIGONOTA ) P ON P.CODIGONOTA = N.CODIGO"));
        for (const QString& l : linhas) {
            const QStringList c = l.split('|');
            const double credito = QString(c.value(3)).replace(',', '.').toDouble();
            r[c.value(0).toInt()] = c.value(1) + '|' + c.value(2) + '|' +
                                    (c.value(3).isEmpty() ? QStringLiteral("NULL") : QString::number(credito, 'f', 2));
        }
        return r;
    }
};

QString Formata(const std::map<int, QString>& m) {
    QStringList l;
    for (const auto& [k, v] : m) l << QString::number(k) + ':' + v;
    return l.join(' ');
}

// While a copy fills the batch or calculates its credits, stopped before its
// commit with the hold taken, a second copy doing the same is refused
// naming it as the fill or calculation it is and writes nothing; the first
// then ends alone.
TEST_F(NcmProgramas, ASecondCopysFillOrCalculationOfABatchIsRefusedNamingTheFirstWhileItRuns) {
    LoteDeNotas lote;
    {
        auto m = NovoModulo();
        m->AbreBancoDeDados();
        lote.Cria(*m, 30);
    }
    OutrosProgramas d{QString::fromLatin1(kCorpoLote)};
    const struct {
        const char* acao;
        const char* recusa;
        const char* primeiro;
        const char* feito;  // what the first copy says at its end
    } casos[] = {
        {"preenche", "valor parcial do lote 1 não atualizado, nada foi gravado: ", "um preenchimento de lote está em andamento neste banco de dados (valor parcial do lote 1, iniciado em ",
         "valor parcial atualizado: "},
        {"creditos", "créditos do lote 1 não calculados, nada foi gravado: ", "um cálculo de lote está em andamento neste banco de dados (créditos do lote 1, iniciado em ",
         "crédito calculado em "},
    };
    for (const auto& c : casos) {
        const QString a = QStringLiteral("primeiro-") + c.acao, b = QStringLiteral("segundo-") + c.acao;
        QProcess& pa = d.Inicia(a, QString(), c.acao, 1);
        ASSERT_TRUE(d.Parado(a)) << c.acao << (pa.waitForFinished(5000), pa.readAll().toStdString());
        QProcess& pb = d.Inicia(b, QString(), c.acao);
        const bool terminou = pb.waitForFinished(60000);
        d.Continua(a);
        ASSERT_TRUE(terminou) << c.acao << " the second copy never ended";
        const QString recusa = d.Valor(b, "MENSAGENS");
        EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.recusa)) && recusa.contains(QString::fromUtf8(c.primeiro)))
            << c.acao << ": " << recusa.toStdString() << pb.readAll().toStdString();
        ASSERT_TRUE(pa.waitForFinished(120000)) << c.acao << pa.readAll().toStdString();
        const QString feito = d.Valor(a, "MENSAGENS");
        EXPECT_TRUE(feito.startsWith(QString::fromUtf8(c.feito)) && !feito.contains(QStringLiteral(" / ")))
            << c.acao << ": " << feito.toStdString() << pa.readAll().toStdString();
    }
    auto db = ConexaoDireta();
    EXPECT_EQ(Formata(LoteDeNotas::Lido(*db)).toStdString(), Formata(lote.esperado).toStdString());
}

// Two copies let go at the same moment, each filling the batch, then
// calculating its credits: whichever waits, is refused or comes second,
// each uncovered note has one partial item and every credit is right.
TEST_F(NcmProgramas, TwoCopiesFillingOneBatchAtOnceLeaveOnePartialItemPerUncoveredNote) {
    LoteDeNotas lote;
    {
        auto m = NovoModulo();
        m->AbreBancoDeDados();
        lote.Cria(*m, 4000);
    }
    OutrosProgramas d{QString::fromLatin1(kCorpoLote)};
    QProcess& pa = d.Inicia("a", QString(), "preenche creditos", 2);
    QProcess& pb = d.Inicia("b", QString(), "preenche creditos", 2);
    ASSERT_TRUE(d.Parado("a")) << (pa.waitForFinished(5000), pa.readAll().toStdString());
    ASSERT_TRUE(d.Parado("b")) << (pb.waitForFinished(5000), pb.readAll().toStdString());
    d.Continua("a");
    d.Continua("b");
    ASSERT_TRUE(pa.waitForFinished(120000)) << pa.readAll().toStdString();
    ASSERT_TRUE(pb.waitForFinished(120000)) << pb.readAll().toStdString();
    for (const char* nome : {"a", "b"}) {
        const QString mensagens = d.Valor(nome, "MENSAGENS");
        for (const QString& m : mensagens.split(QStringLiteral(" / "), Qt::SkipEmptyParts))
            EXPECT_TRUE(m.startsWith(QStringLiteral("valor parcial do lote 1 não atualizado, nada foi gravado: ")) ||
                        m.startsWith(QStringLiteral("créditos do lote 1 não calculados, nada foi gravado: ")) ||
                        m.startsWith(QStringLiteral("valor parcial atualizado: ")) ||
                        m.startsWith(QStringLiteral("crédito calculado em ")))
                << nome << ": " << m.toStdString();
    }
    auto db = ConexaoDireta();
    EXPECT_EQ(Formata(LoteDeNotas::Lido(*db)).toStdString(), Formata(lote.esperado).toStdString());
}

}  // namespace

// Not a test of its own: a copy of the tool on the batch. It opens the
// NCM.GDB of the program folder it inherits and the anticipation window,
// and presses "Atual..Vlr Ant. Parcial" and/or "Calcula Creditos" as its
// environment's file text says ("preenche", "creditos"). With pause 1 it
// stops inside its first fill or calculation, before the commit; with
// pause 2 before it presses anything. It reports the messages shown.
TEST(NcmOutraCopia, DISABLED_PreencheLote) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    zelmonte::Tdmdb m;
    zelmonte::dmdb = &m;
    m.AbreBancoDeDados();
    zelmonte::Tdmtabelas t(m);
    zelmonte::dmtabelas = &t;
    const int pausa = testsupport::OutroPausa();
    bool parou = false;
    if (pausa == 1)
        t.AntesDeConfirmar = [&parou] {
            if (parou) return;
            parou = true;
            testsupport::OutroPara();
        };
    {
        zelmonte::TFrCalculaAntec janela;
        zelmonte::FrCalculaAntec = &janela;
        janela.MostraModal = [&] {
            if (pausa == 2) testsupport::OutroPara();
            const QString acoes = testsupport::OutroArquivo();
            if (acoes.contains(QStringLiteral("preenche"))) janela.BitBtn9->click();
            if (acoes.contains(QStringLiteral("creditos"))) janela.BitBtn8->click();
            return 0;
        };
        janela.Execute();
        zelmonte::FrCalculaAntec = nullptr;
    }
    zelmonte::dmtabelas = nullptr;
    zelmonte::dmdb = nullptr;
    QString mensagens = dialogos.messages().join(QStringLiteral(" / "));
    testsupport::OutroRelata({QStringLiteral("MENSAGENS ") + mensagens.replace(u'\n', u' ')});
}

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

// Not a test of its own: another program keeping a write open.
TEST(NcmOutraCopia, DISABLED_GravaSemTerminar) { testsupport::GravaSemTerminarComoOutroPrograma(); }

// After a run killed under the tool's hold, an item added in the NCM editor
// (the tool's own transaction, kept with a retaining commit) or a write
// another program keeps open on the items' table holds up no "Importa SVC"
// of the lookup window: it ends with the file's rows written and leaves
// nothing owed.
TEST_F(NcmProgramas, TheLookupWindowsImportEndsAfterAKilledRunWhileAWriteIsKeptOpen) {
    auto m = NovoModulo();
    m->AbreBancoDeDados();
    zelmonte::Tdmtabelas t(*m);
    zelmonte::dmtabelas = &t;
    const auto db = ConexaoDireta();
    QStringList importados;
    int codigo = 1012100;
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        SCOPED_TRACE(escritor.nome);
        const QString arquivo = programa.file(escritor.outroPrograma ? "outro.txt" : "este.txt");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CODIGO|DESCRICAO\r\n");
        // The unified table is the file's alone after its import.
        importados.clear();
        for (int i = 0; i < 2; ++i, codigo += 100) {
            f.write(text::Cp1252::encode(QStringLiteral("0%1|Cavalos %2\r\n").arg(codigo).arg(codigo)));
            importados << QString::number(codigo);
        }
        f.close();
        testsupport::MarcaImportacaoMorta(m->db.params(), QStringLiteral("NCM"));
        testsupport::GravacaoAberta gravacao(m->db.params(), escritor.outroPrograma,
                                             QStringLiteral("NcmOutraCopia.DISABLED_GravaSemTerminar"));
        if (escritor.outroPrograma) {
            // The tool's own writes ended: only the other program's stays open.
            m->tr.Commit();
            m->tr.StartTransaction();
            ASSERT_TRUE(gravacao.Abre(QStringLiteral(
                "EXECUTE BLOCK AS BEGIN INSERT INTO A003_CAD_NCM (CODIGO, COD_NCM, COD_POSICAO, DESCRICAO) "
                "VALUES (-1, 99999999, 1, 'DIGITADO'); DELETE FROM A003_CAD_NCM WHERE CODIGO = -1; END")));
        } else {
            // Added in the editor.
            m->EnviaComandoDb(QStringLiteral("INSERT INTO A003_CAD_NCM (CODIGO, COD_NCM, COD_POSICAO, DESCRICAO) "
                                             "VALUES (900, 99999999, 1, 'DIGITADO')"));
        }
        ui::ScriptedDialogs dialogos;
        dialogos.answerYes().answerOpenFile(arquivo);
        ui::DialogsScope escopo{dialogos};
        EXPECT_TRUE(testsupport::TerminaNestaLinhaSemEsperarAGravacao(
            [] {
                zelmonte::TFrConsultasDiversas janela;
                janela.Button5->click();
            },
            gravacao))
            << "the import waits on the open write";
        gravacao.Termina();
        EXPECT_EQ(dialogos.messages().value(dialogos.messages().size() - 1), "importação relizada")
            << dialogos.messages().join(" | ").toStdString();
        EXPECT_EQ(Linhas(*db, "SELECT COD_NCM FROM A999_CAD_NCM_UNIF ORDER BY COD_NCM"), importados);
        EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM LOTES_EM_CURSO"), QStringList{"0"});
        EXPECT_EQ(Linhas(*db, "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1"), QStringList{"0"});
    }
    zelmonte::dmtabelas = nullptr;
}
