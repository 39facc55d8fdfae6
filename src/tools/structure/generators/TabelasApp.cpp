#include "tools/structure/generators/TabelasApp.h"

#include "common/Rotinasgerais.h"
#include "desktop/Table.h"
#include "text/Cp1252.h"
#include "tools/structure/generators/ClasseInf.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace pranchelo {

namespace {

const QString q = QStringLiteral("\"");

desktop::Table& componente(TPassaPar& p) {
    if (!p.Tabela) throw ErroRotinas(QString::fromUtf8("variavel membro TTable1 não foi devidamente preenchida"));
    return *p.Tabela;
}

// The option lines of an index, in their fixed order; the non-maintained
// option is never written.
const std::pair<int, const char*> kOpcoes[] = {
    {desktop::ixPrimary, "    aa << ixPrimary;"},
    {desktop::ixUnique, "    aa << ixUnique;"},
    {desktop::ixDescending, "    aa << ixDescending;"},
    {desktop::ixCaseInsensitive, "    aa << ixCaseInsensitive;"},
    {desktop::ixExpression, "    aa << ixExpression;"},
};

// The instantiation of the table the component names: its definitions are
// read from the file without opening it. naPastaDados: the database line
// names the data folder instead of the alias.
void escreveInstancia(TPassaPar& p, bool naPastaDados) {
    desktop::Table& t = componente(p);
    t.ReadDefinitions();
    const QString F = NomeArquivoCaminho(t.TableName());
    const QString N = NomeArquivoSemExtensao(t.TableName());
    const QString U = N.toUpper();
    const QString& S = p.Sufixo;
    if (!t.IndexNote().isEmpty()) p.IndicesNaoLidos << F;

    p.Enumeracao << QStringLiteral("    ") + U + S + QLatin1Char(',');
    p.Prototipos << QStringLiteral("TDefTabela* __fastcall InstanciaTabela") + N + S + QStringLiteral("( void );");
    p.Funcoes << QStringLiteral("        TabelasApp") + S + QStringLiteral("->AdcTabelaAlocada( InstanciaTabela") + N + S +
                     QStringLiteral("() );");

    QStringList& d = p.DefinicoesTabelas;
    d << SeparadorFontes << QStringLiteral("TDefTabela* __fastcall InstanciaTabela") + N + S + QStringLiteral("( void )")
      << QStringLiteral("{") << QStringLiteral("    TDefTabela* df = new TDefTabela();") << QString()
      << QStringLiteral("    df->Clear();")
      << (naPastaDados ? QStringLiteral("    df->Nomedb = DiretorioTabelas();")
                       : QStringLiteral("    df->Nomedb = Aliases->NomeAlias(") + QString::number(p.IndiceAlias) + QStringLiteral(");"))
      << QStringLiteral("    df->Nometb = ") + q + F + q + QLatin1Char(';');
    for (const desktop::DefCampo& c : t.FieldDefinitions())
        d << QStringLiteral("    df->campos->AdcCampo( ") + q + c.Name + q + QStringLiteral(", ") + StringTipoCampo(c.DataType) +
                 QStringLiteral(" , ") + QString::number(c.Size) + QStringLiteral(", false );");
    d << QString() << QStringLiteral("    TIndexOptions aa;");
    for (const desktop::DefIndice& x : t.IndexDefinitions()) {
        d << QStringLiteral("    aa.Clear();");
        for (const auto& [bit, linha] : kOpcoes)
            if (x.Options & bit) d << QLatin1String(linha);
        d << QStringLiteral("    df->indices->AdcIndice( ") + q + x.Name + q + QStringLiteral(", ") + q + x.Fields + q +
                 QStringLiteral(", aa );");
    }
    d << QStringLiteral("    df->Inicializa();") << QStringLiteral("    return ( df );") << QStringLiteral("}");
}

QByteArray bytesDe(const QStringList& linhas) {
    QByteArray b;
    for (const QString& l : linhas) b += text::Cp1252::encode(l) + "\r\n";
    return b;
}

}  // namespace

void AtribuiTabelas(TPassaPar& p, const QStringList& tabelas) { p.ArquivosTabelas = tabelas; }

void CriaTextoInicial(TPassaPar& p) {
    const QString& S = p.Sufixo;
    p.Globais << QStringLiteral("#include <vcl\\vcl.h> ") << QStringLiteral("#pragma hdrstop") << QString() << SeparadorFontes
              << QStringLiteral("TTabelasApp *TabelasApp") + S + QStringLiteral(" = NULL;")
              << QStringLiteral("TAliasList *Aliases") + S + QStringLiteral(" = NULL;")
              << QStringLiteral("AnsiString NomeAlias = \"\";");

    p.Funcoes << SeparadorFontes << QStringLiteral("AnsiString DiretorioTabelas") + S + QStringLiteral("( void )")
              << QStringLiteral("{") << QStringLiteral("    AnsiString dirdados = DiretorioAplicacao()+\"\\\\Dados\";")
              << QStringLiteral("    if( !ExisteDiretorio( dirdados ) )") << QStringLiteral("        CriaDiretorio( dirdados );")
              << QStringLiteral("    return dirdados;") << QStringLiteral("}") << SeparadorFontes
              << QStringLiteral("AnsiString InicializaDiretorioTabelas") + S + QStringLiteral("( void )") << QStringLiteral("{")
              << QStringLiteral("    return DiretorioTabelas") + S + QStringLiteral("();") << QStringLiteral("}") << SeparadorFontes
              << QStringLiteral("bool __fastcall InicializaTabelas") + S + QStringLiteral("( bool alerta, bool verifica )")
              << QStringLiteral("{") << QStringLiteral("    bool rt = true;") << QString()
              << QStringLiteral("    if( Aliases == NULL )") << QStringLiteral("        InicializaAliases();") << QString()
              << QStringLiteral("    if( TabelasApp") + S + QStringLiteral(" == NULL )") << QStringLiteral("    {")
              << QStringLiteral("        TabelasApp") + S + QStringLiteral(" = new TTabelasApp();") << QString();

    p.Cabecalho << QString() << QStringLiteral("#define __NOVO_MODO_ALIAS") << QStringLiteral("#include <io.h>")
                << QStringLiteral("#include \"RotinasGerais.h\"") << QStringLiteral("#include \"Pranchelo.h\"") << QString()
                << QStringLiteral("extern TTabelasApp *TabelasApp") + S + QLatin1Char(';')
                << QStringLiteral("extern TAliasList *Aliases") + S + QLatin1Char(';')
                << QStringLiteral("extern AnsiString NomeAlias;") << SeparadorFontes
                << QStringLiteral("AnsiString DiretorioTabelas") + S + QStringLiteral("( void );")
                << QStringLiteral("AnsiString InicializaDiretorioTabelas") + S + QStringLiteral("( void );")
                << QStringLiteral("bool __fastcall InicializaTabelas") + S + QStringLiteral("( bool alerta = true, bool verifica = true );")
                << QStringLiteral("bool __fastcall InicializaAliases") + S +
                       QStringLiteral("( bool verifica = true, bool alerta = true, bool cria = true );");

    p.Enumeracao << QStringLiteral("typedef enum {");
}

void CriaTextoInstanciasProjeto(TPassaPar& p) {
    desktop::Table& t = componente(p);
    for (const QString& P : p.ArquivosTabelas) {
        if (t.Active()) t.Close();
        t.setDatabaseName(QString());
        t.setTableName(P);
        if (!t.Exists()) {
            ui::dialogs().Message(QStringLiteral("Tabela ") + P + QString::fromUtf8(" não existe"));
            continue;
        }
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
    const QString& S = p.Sufixo;
    p.Funcoes << QStringLiteral("        if( verifica )")
              << QStringLiteral("            rt = TabelasApp") + S + QStringLiteral("->VerificaTabelasPresentes( NULL, alerta );")
              << QStringLiteral("    }") << QStringLiteral("    return rt;") << QStringLiteral("}");
    if (!p.Enumeracao.isEmpty() && p.Enumeracao.last().endsWith(QLatin1Char(','))) p.Enumeracao.last().chop(1);
    p.Enumeracao << QStringLiteral("} EnumTabela") + S + QLatin1Char(';');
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
    const auto falha = [](const QString& nome) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + nome + QString::fromUtf8(" não pode ser aberto"));
        return GravacaoTextos::Falhou;
    };
    // Both written aside first; a file not put in place is discarded with
    // its writer.
    QSaveFile fc(arquivoCpp), fh(arquivoH);
    const QByteArray bc = bytesDe(cpp), bh = bytesDe(h);
    if (QFileInfo(arquivoCpp).isDir() || !fc.open(QIODevice::WriteOnly) || fc.write(bc) != bc.size()) return falha(nomeCpp);
    if (QFileInfo(arquivoH).isDir() || !fh.open(QIODevice::WriteOnly) || fh.write(bh) != bh.size()) return falha(arquivoH);
    // The .cpp goes in first; should the .h then fail to go in, the old
    // .cpp is put back.
    std::optional<QByteArray> antigo;
    if (QFile f(arquivoCpp); f.open(QIODevice::ReadOnly)) antigo = f.readAll();
    if (!fc.commit()) return falha(nomeCpp);
    if (!fh.commit()) {
        if (antigo) {
            QSaveFile volta(arquivoCpp);
            if (volta.open(QIODevice::WriteOnly) && volta.write(*antigo) == antigo->size()) volta.commit();
        } else {
            QFile::remove(arquivoCpp);
        }
        return falha(arquivoH);
    }
    return GravacaoTextos::Gravados;
}

GravacaoTextos GravaTextosTabelasApp(TPassaPar& p) {
    return GravaParTextos(p.ArquivoCpp(), TextoCppTabelasApp(p), p.ArquivoH(), TextoHTabelasApp(p), p.ArquivoSaida);
}

}  // namespace pranchelo
