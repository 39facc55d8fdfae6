// The DTE message of a notice: the notification letter as a function of the
// notice, the office, the user and the settings, checked against a
// hand-written file and a table of kinds; the message file's name and the
// safe file-name part.

#include "AcoesFiscaisJanela.h"

#include "TestSupport.h"
#include "app/IniAplicacao.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

std::string J(const QStringList& l) { return l.join('\n').toStdString(); }

QString Arquivo(const char* nome) {
    QFile f(QStringLiteral(TEXTOS_DIR "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    QString t = QString::fromUtf8(f.readAll());
    t.chop(1);  // the file's final line break
    return t;
}

// Notice 123/2021 of 05/03/2021 of EMPRESA A. B. LTDA, whose CNPJ is stored
// without its leading zero.
TInfCadAiNfTe Aviso(int tipo) {
    TInfCadAiNfTe a;
    a.TIPO = tipo;
    a.NUMERO = QStringLiteral("123/2021");
    a.DATA_LAVRATURA = QStringLiteral("05/03/2021");
    TInfCadContrib& c = a.AcaoFiscal.Contrib;
    c.NOME = QStringLiteral("EMPRESA A. B. LTDA");
    c.INSCRICAO = 240000035;
    c.CNPJ = QStringLiteral("1234567000189");
    return a;
}

// The office, the user and the settings every letter is written with; the
// window is only the owner of the routines.
class MensagemDte : public ::testing::Test {
protected:
    void SetUp() override {
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        iniAntes = IniAplicacao;
        OrgaoAtual.MURZA = QStringLiteral("INSPETORIA REGIONAL DE CIDADE");
        OrgaoAtual.TITULAR_FUNCAO = QStringLiteral("INSPETOR FISCAL");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        UsuarioAtual.CODIGO = QStringLiteral("123");
        ASSERT_TRUE(pasta.isValid());
        ini = std::make_unique<ini::IniFile>(pasta.filePath(QStringLiteral("Brevanton2.cfg")));
        ini->WriteString("PARAMETROS", "NOME_ESTADO", "ESTADO DE QZ");
        ini->WriteString("PARAMETROS", "NOME_SECRETARIA", "SECRETARIA DA FAZENDA DE QZ");
        ini->WriteString("PARAMETROS", "ENDERECO_REPARTICAO", "AV. CENTRAL, 100, CENTRO, CIDADE-QZ, 77000-000");
        IniAplicacao = ini.get();
        w = std::make_unique<TFrAcoesFiscais>();
    }
    void TearDown() override {
        w.reset();
        IniAplicacao = iniAntes;
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
    }
    QStringList Carta(int tipo) const {
        QStringList l{QStringLiteral("linha anterior")};
        w->TextoNotificaLavratura(l, Aviso(tipo));
        return l;
    }
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
    ini::IniFile* iniAntes = nullptr;
    QTemporaryDir pasta;
    std::unique_ptr<ini::IniFile> ini;
    std::unique_ptr<TFrAcoesFiscais> w;
};

TEST_F(MensagemDte, TheLetterOfANotificationIsTheHandWrittenLetter) {
    EXPECT_EQ(J(Carta(1)), Arquivo("mensagem_dte_notificacao.txt").toStdString());
}

TEST_F(MensagemDte, TheKindChoosesTheArticleAndTheReferenceInBothPlaces) {
    const QString corpo19 = QStringLiteral(
        "    Fica V.Sa. intimado, nos termos do presente, para pagamento do referido crédito tributário, ou "
        "apresentação de defesa no prazo regulamentar, prazo este constante %1, e, para que exerça seu direito de "
        "defesa em devido processo legal, segue anexo à presente, além %1 e correspondente Demonstrativo de Débito, "
        "os relatórios e documentos que demonstram o fato gerador e as bases e formas de cálculos adotados para a "
        "referida constituição de crédito tributário.");
    struct Caso {
        int tipo;
        QString identificacao, lavratura, referencia;
    } casos[] = {
        {2, "AUTO DE INFRAÇÃO 123/2021, lavrado em 05/03/2021", "do AUTO DE INFRAÇÃO", "do referido auto de infração"},
        {3, "TERMO DE ENCERRAMENTO 123/2021, lavrado em 05/03/2021", "do TERMO DE ENCERRAMENTO",
         "do referido auto de infração"},
        {9, "TIPO NÃO PREVISTO 123/2021, lavrado em 05/03/2021", "do TIPO NÃO PREVISTO",
         "do referido auto de infração"},
        {1, "NOTIFICAÇÃO FISCAL 123/2021, lavrado em 05/03/2021", "da NOTIFICAÇÃO FISCAL",
         "da referida notificação fiscal"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo);
        const QStringList l = Carta(c.tipo);
        ASSERT_EQ(l.size(), 28);
        EXPECT_EQ(l.at(4).toStdString(), ("PAF: " + c.identificacao).toStdString());
        EXPECT_TRUE(l.at(16).startsWith("    Vimos Notificá-lo da lavratura " + c.lavratura + " 123/2021, lavrado em "
                                        "05/03/2021, contra V.Sa."))
            << l.at(16).toStdString();
        EXPECT_EQ(l.at(18).toStdString(), corpo19.arg(c.referencia).toStdString());
    }
}

TEST_F(MensagemDte, UnsetSettingsGiveNeutralTextsAndTheOfficeAndUserAreTheCurrentOnes) {
    IniAplicacao = nullptr;
    OrgaoAtual.MURZA = QStringLiteral("AGENCIA FAZENDARIA X");
    UsuarioAtual.NOME = QStringLiteral("BRUNO COSTA");
    UsuarioAtual.FUNCAO = QStringLiteral("FISCAL DE TRIBUTOS");
    const QStringList l = Carta(2);
    ASSERT_EQ(l.size(), 28);
    EXPECT_EQ(l.at(0), "GOVERNO DO ESTADO");
    EXPECT_EQ(l.at(1), "SECRETARIA DA FAZENDA");
    EXPECT_EQ(l.at(2), "AGENCIA FAZENDARIA X");
    EXPECT_TRUE(l.at(20).endsWith("estamos à disposição de V.Sa. na AGENCIA FAZENDARIA X, sito à ."))
        << l.at(20).toStdString();
    EXPECT_EQ(l.at(26), "BRUNO COSTA");
    EXPECT_EQ(l.at(27), "FISCAL DE TRIBUTOS");

    // A blank setting counts as unset.
    ini->WriteString("PARAMETROS", "NOME_ESTADO", "   ");
    IniAplicacao = ini.get();
    EXPECT_EQ(Carta(2).at(0), "GOVERNO DO ESTADO");
    EXPECT_EQ(Carta(2).at(1), "SECRETARIA DA FAZENDA DE QZ");
}

TEST_F(MensagemDte, TheMessageFileNameHoldsNoPointOfTheNameAndNoFolderSeparator) {
    EXPECT_EQ(w->NomeArqMensagemPaf(Aviso(2)), "MensPAF_123_2021-EMPRESA A B LTDA.TXT");
    struct Caso {
        const char *numero, *nome, *arquivo;
    } casos[] = {
        {"45", "LOJA SÃO JOÃO", "MensPAF_45-LOJA SÃO JOÃO.TXT"},
        {"7\\2021", "A/B: C*D", "MensPAF_7_2021-A_B_ C_D.TXT"},
        {"1?2", "X\"Y\"<Z>|W.", "MensPAF_1_2-X_Y__Z__W.TXT"},
        {"", "", "MensPAF_-.TXT"},
    };
    for (const Caso& c : casos) {
        TInfCadAiNfTe a = Aviso(2);
        a.NUMERO = QString::fromUtf8(c.numero);
        a.AcaoFiscal.Contrib.NOME = QString::fromUtf8(c.nome);
        EXPECT_EQ(w->NomeArqMensagemPaf(a), QString::fromUtf8(c.arquivo)) << c.numero << " " << c.nome;
    }
    EXPECT_EQ(TFrAcoesFiscais::ParteNomeArquivo("a/b\\c:d*e?f\"g<h>i|j k.l"), "a_b_c_d_e_f_g_h_i_j k.l");
}

}  // namespace
