#include "tools/structure/generators/TabelasApp.h"

#include "common/Rotinasgerais.h"
#include "text/EscritorArquivo.h"
#include "desktop/Table.h"
#include "tools/structure/generators/ClasseInf.h"
#include "tools/structure/generators/Modelos.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace pranchelo {

namespace {

const QString q = QStringLiteral("\"");

desktop::Table& componente(TPassaPar& p) {
    if (!p.Tabela) throw ErroRotinas(QString::fromUtf8("variavel membro TTable1 não foi devidamente preenchida"));
    return *p.Tabela;
}

// The head. ‹S› is the suffix.
const char* const kGlobais[] = {
    "#include <vcl\\vcl.h> ",
    "#pragma hdrstop",
    "",
    "‹SEP›",
    "TTabelasApp *TabelasApp‹S› = NULL;",
    "TAliasList *Aliases‹S› = NULL;",
    "AnsiString NomeAlias = \"\";",
};
const char* const kFuncoes[] = {
    "‹SEP›",
    "AnsiString DiretorioTabelas‹S›( void )",
    "{",
    "    AnsiString dirdados = DiretorioAplicacao()+\"\\\\Dados\";",
    "    if( !ExisteDiretorio( dirdados ) )",
    "        CriaDiretorio( dirdados );",
    "    return dirdados;",
    "}",
    "‹SEP›",
    "AnsiString InicializaDiretorioTabelas‹S›( void )",
    "{",
    "    return DiretorioTabelas‹S›();",
    "}",
    "‹SEP›",
    "bool __fastcall InicializaTabelas‹S›( bool alerta, bool verifica )",
    "{",
    "    bool rt = true;",
    "",
    "    if( Aliases == NULL )",
    "        InicializaAliases();",
    "",
    "    if( TabelasApp‹S› == NULL )",
    "    {",
    "        TabelasApp‹S› = new TTabelasApp();",
    "",
};
const char* const kCabecalho[] = {
    "",
    "#define __NOVO_MODO_ALIAS",
    "#include <io.h>",
    "#include \"RotinasGerais.h\"",
    "#include \"Pranchelo.h\"",
    "",
    "extern TTabelasApp *TabelasApp‹S›;",
    "extern TAliasList *Aliases‹S›;",
    "extern AnsiString NomeAlias;",
    "‹SEP›",
    "AnsiString DiretorioTabelas‹S›( void );",
    "AnsiString InicializaDiretorioTabelas‹S›( void );",
    "bool __fastcall InicializaTabelas‹S›( bool alerta = true, bool verifica = true );",
    "bool __fastcall InicializaAliases‹S›( bool verifica = true, bool alerta = true, bool cria = true );",
};
const char* const kEnumeracao = "typedef enum {";

// One table. ‹N› its name, ‹U› in capitals, ‹F› its file name, ‹I› the
// alias's position; ‹FN›, ‹FT›, ‹FS› a field's name, kind name and size;
// ‹XN›, ‹XF› an index's name and fields.
const char* const kConstante = "    ‹U›‹S›,";
const char* const kPrototipo = "TDefTabela* __fastcall InstanciaTabela‹N›‹S›( void );";
const char* const kRegistro = "        TabelasApp‹S›->AdcTabelaAlocada( InstanciaTabela‹N›‹S›() );";
const char* const kInstanciaAbre[] = {
    "‹SEP›",
    "TDefTabela* __fastcall InstanciaTabela‹N›‹S›( void )",
    "{",
    "    TDefTabela* df = new TDefTabela();",
    "",
    "    df->Clear();",
};
const char* const kBancoAlias = "    df->Nomedb = Aliases->NomeAlias(‹I›);";
const char* const kBancoPasta = "    df->Nomedb = DiretorioTabelas();";
const char* const kNomeTabela = "    df->Nometb = \"‹F›\";";
const char* const kCampo = "    df->campos->AdcCampo( \"‹FN›\", ‹FT› , ‹FS›, false );";
const char* const kAntesDosIndices[] = {"", "    TIndexOptions aa;"};
const char* const kIndiceLimpa = "    aa.Clear();";
const char* const kIndice = "    df->indices->AdcIndice( \"‹XN›\", \"‹XF›\", aa );";
const char* const kInstanciaFecha[] = {
    "    df->Inicializa();",
    "    return ( df );",
    "}",
};
// The option lines of an index, in their fixed order; the non-maintained
// option is never written.
const std::pair<int, const char*> kOpcoes[] = {
    {desktop::ixPrimary, "    aa << ixPrimary;"},
    {desktop::ixUnique, "    aa << ixUnique;"},
    {desktop::ixDescending, "    aa << ixDescending;"},
    {desktop::ixCaseInsensitive, "    aa << ixCaseInsensitive;"},
    {desktop::ixExpression, "    aa << ixExpression;"},
};

// The closing.
const char* const kFechaFuncoes[] = {
    "        if( verifica )",
    "            rt = TabelasApp‹S›->VerificaTabelasPresentes( NULL, alerta );",
    "    }",
    "    return rt;",
    "}",
};
const char* const kFechaEnumeracao = "} EnumTabela‹S›;";

// The instantiation of the table the component names: its definitions are
// read from the file without opening it. naPastaDados: the database line
// names the data folder instead of the alias.
void escreveInstancia(TPassaPar& p, bool naPastaDados) {
    desktop::Table& t = componente(p);
    t.ReadDefinitions();
    const Valor S{"S", p.Sufixo};
    const Valor N{"N", NomeArquivoSemExtensao(t.TableName())};
    const Valor F{"F", NomeArquivoCaminho(t.TableName())};
    if (!t.IndexNote().isEmpty())
        (t.TableType() == desktop::TipoTabela::DBase ? p.IndicesNaoLidosDBase : p.IndicesNaoLidos) << F.texto;

    p.Enumeracao << Preenche(kConstante, {{"U", N.texto.toUpper()}, S});
    p.Prototipos << Preenche(kPrototipo, {N, S});
    p.Funcoes << Preenche(kRegistro, {N, S});

    QStringList& d = p.DefinicoesTabelas;
    d << Preenche(kInstanciaAbre, {N, S})
      << (naPastaDados ? Preenche(kBancoPasta) : Preenche(kBancoAlias, {{"I", QString::number(p.IndiceAlias)}}))
      << Preenche(kNomeTabela, {F});
    for (const desktop::DefCampo& c : t.FieldDefinitions())
        d << Preenche(kCampo, {{"FN", c.Name}, {"FT", StringTipoCampo(c.DataType)}, {"FS", QString::number(c.Size)}});
    d << Preenche(kAntesDosIndices);
    for (const desktop::DefIndice& x : t.IndexDefinitions()) {
        d << Preenche(kIndiceLimpa);
        for (const auto& [bit, linha] : kOpcoes)
            if (x.Options & bit) d << QLatin1String(linha);
        d << Preenche(kIndice, {{"XN", x.Name}, {"XF", x.Fields}});
    }
    d << Preenche(kInstanciaFecha);
}

}  // namespace

void AtribuiTabelas(TPassaPar& p, const QStringList& tabelas) { p.ArquivosTabelas = tabelas; }

void CriaTextoInicial(TPassaPar& p) {
    const Valor S{"S", p.Sufixo};
    p.Globais << Preenche(kGlobais, {S});
    p.Funcoes << Preenche(kFuncoes, {S});
    p.Cabecalho << Preenche(kCabecalho, {S});
    p.Enumeracao << Preenche(kEnumeracao);
}

void CriaTextoInstanciasProjeto(TPassaPar& p) {
    desktop::Table& t = componente(p);
    for (const QString& P : p.ArquivosTabelas) {
        desktop::Table procura;  // found as the layer finds it, without regard to case
        procura.setTableName(P);
        if (!procura.Exists()) {
            ui::dialogs().Message(QStringLiteral("Tabela ") + P + QString::fromUtf8(" não existe"));
            continue;
        }
        if (t.Active()) t.Close();
        t.setDatabaseName(QString());
        t.setTableName(P);
        escreveInstancia(p, false);
    }
    p.CopiaClassesInf = p.ClassesInf;
    p.CopiaClassesInfH = p.ClassesInfH;
}

void CriaTextoInstancia(TPassaPar& p) {
    escreveInstancia(p, p.NovoModoAlias);
    CriaTextoClasseInf(p, true);
}

void CriaTextoInstancias(TPassaPar& p) {
    desktop::Table& t = componente(p);
    for (const QString& P : p.ArquivosTabelas) {
        if (t.Active()) t.Close();
        t.FieldDefinitions().clear();
        t.setIndexName(QString());
        t.setTableName(P);
        CriaTextoInstancia(p);
    }
    p.CopiaClassesInf = p.ClassesInf;
    p.CopiaClassesInfH = p.ClassesInfH;
}

void FechaTextoTabelasApp(TPassaPar& p) {
    const Valor S{"S", p.Sufixo};
    p.Funcoes << Preenche(kFechaFuncoes, {S});
    if (!p.Enumeracao.isEmpty() && p.Enumeracao.last().endsWith(QLatin1Char(','))) p.Enumeracao.last().chop(1);
    p.Enumeracao << Preenche(kFechaEnumeracao, {S});
}

void MontaTextoTabelasApp(TPassaPar& p) {
    CriaTextoInicial(p);
    CriaTextoInicializaAliases(p);
    CriaTextoInstancias(p);
    IncluiRotinasGeraisClasse(p);
    FechaTextoTabelasApp(p);
}

QStringList TextoCppTabelasApp(const TPassaPar& p) {
    return p.Globais + p.FuncaoAliases + p.Funcoes + p.Reserva2 + p.Reserva3 + p.Reserva4 + p.DefinicoesTabelas;
}

QStringList TextoHTabelasApp(const TPassaPar& p) {
    QStringList h = p.Cabecalho;
    h << SeparadorFontes << p.Enumeracao << p.PosEnumeracao << QString() << SeparadorFontes << p.Prototipos << SeparadorFontes
      << QString() << QString();
    return h;
}

QStringList AvisosIndicesNaoLidos(const TPassaPar& p) {
    QStringList out;
    if (!p.IndicesNaoLidos.isEmpty())
        out << QString::fromUtf8("índices secundários não lidos, só o índice primário gerado: ") +
                   p.IndicesNaoLidos.join(QStringLiteral(", "));
    if (!p.IndicesNaoLidosDBase.isEmpty())
        out << QString::fromUtf8("índices não lidos, gerados sem eles: ") + p.IndicesNaoLidosDBase.join(QStringLiteral(", "));
    return out;
}

void CopiaTextosTabelasApp(const TPassaPar& p, QStringList& cpp, QStringList& h) {
    cpp << TextoCppTabelasApp(p);
    h << TextoHTabelasApp(p);
}

GravacaoTextos GravaParTextos(const QString& arquivoCpp, const QStringList& cpp, const QString& arquivoH,
                              const QStringList& h, const QString& nomeCpp) {
    if (Rotinasgerais::ExisteArquivo(arquivoCpp) || Rotinasgerais::ExisteArquivo(arquivoH)) {
        if (!Rotinasgerais::Pergunta(QStringLiteral("Arquivo ") + arquivoCpp + QStringLiteral(" ou ") + arquivoH +
                                     QString::fromUtf8(" Existe. Deseja substituí-lo")))
            return GravacaoTextos::Recusada;
    }
    const auto falha = [](const text::EscritorArquivo& e) {
        ui::dialogs().Message(e.Erro());
        return GravacaoTextos::Falhou;
    };
    // Both written aside first; a file not put in place is discarded with
    // its writer.
    // A character the code page cannot hold, in either, is said before
    // either file is put in place.
    text::EscritorArquivo fc(arquivoCpp), fh(arquivoH);
    const auto texto = [](const QStringList& linhas) {
        QString t;
        for (const QString& l : linhas) t += l + QStringLiteral("\r\n");
        return t;
    };
    if (!fc.Escreve(texto(cpp), text::Codificacao::Cp1252)) return falha(fc);
    if (!fh.Escreve(texto(h), text::Codificacao::Cp1252)) return falha(fh);
    // The .cpp goes in first; should the .h then fail to go in, the old
    // .cpp is put back.
    std::optional<QByteArray> antigo;
    // leitura [QFile]: the old .cpp kept byte for byte, to be put back
    if (QFile f(arquivoCpp); f.open(QIODevice::ReadOnly)) antigo = f.readAll();
    if (!fc.Conclui()) return falha(fc);
    if (!fh.Conclui()) {
        // The old .cpp that cannot be put back is said with the .h's
        // failure: the new .cpp then stands alone in its place.
        QString reposicao;
        if (antigo) {
            if (QString erro; !text::GravaArquivo(arquivoCpp, *antigo, &erro))
                reposicao = QStringLiteral("\nO arquivo anterior não pôde ser reposto. ") + erro;
        } else {
            // escrita [QFile::remove]: the new .cpp taken back when its header is refused
            QFile::remove(arquivoCpp);
        }
        ui::dialogs().Message(fh.Erro() + reposicao);
        return GravacaoTextos::Falhou;
    }
    return GravacaoTextos::Gravados;
}

GravacaoTextos GravaTextosTabelasApp(TPassaPar& p) {
    return GravaParTextos(p.ArquivoCpp(), TextoCppTabelasApp(p), p.ArquivoH(), TextoHTabelasApp(p), p.ArquivoSaida);
}

}  // namespace pranchelo
