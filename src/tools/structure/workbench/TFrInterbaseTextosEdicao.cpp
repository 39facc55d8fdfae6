// The record-editing texts of "EDIÇÃO DE CAMPOS": the event-handler bodies
// of another program's register window (a grid of records and an edit
// panel of Edits, one per field of the current table), the two
// deletion-check functions of its data module, and the older single text.
// Each text is a small table of lines, a line a list of pieces: fixed text
// or one of the names typed on the page. The per-field lines are built
// apart, field i edited in the Edit numbered Start + i.

#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <vector>

namespace pranchelo {

namespace {

// What a piece of a line stands for.
enum class E {
    Fixo,
    Recuo,
    Curto,      // "//" and 75 dashes
    Tracejada,  // "//" and 76 dashes
    Op,         // Edit26
    Tabela,     // Edit27
    Painel,     // Edit28
    Rotulo,     // Edit30
    Grade,      // Edit32
    Reabre,     // Edit33
    PodeExcluir,  // Edit34
    GradeMestre,  // Edit36
    Form,         // Edit37
    Foco,         // Edit38
    DataModule,   // Edit39
    Ok,           // Edit40
    Cancela,      // Edit41
    Mensagem,     // Edit46
    TabelaDep,    // ComboBox1
    CampoDep,     // ComboBox2
    NomeEditaDados,
    CabecEditaDados,
    DeclEditaDados,
    NomeConfereDados,
    CabecConfereDados,
    DeclConfereDados,
    NomeNaoExcluir,
    NomeTemRegSubord,
};

struct Peca {
    Peca(const char* t) : texto(t) {}
    Peca(E e) : entrada(e) {}
    const char* texto = nullptr;
    E entrada = E::Fixo;
};
using Linha = std::vector<Peca>;
using Texto = std::vector<Linha>;

const QString& SeparadorCurto() {
    static const QString s = QStringLiteral("//") + QString(75, QLatin1Char('-'));
    return s;
}

QString Valor(const TFrInterbase& w, E e) {
    switch (e) {
        case E::Fixo: break;
        case E::Recuo: return Recuo;
        case E::Curto: return SeparadorCurto();
        case E::Tracejada: return LinhaSeparadora;
        case E::Op: return w.Edit26->text();
        case E::Tabela: return w.Edit27->text();
        case E::Painel: return w.Edit28->text();
        case E::Rotulo: return w.Edit30->text();
        case E::Grade: return w.Edit32->text();
        case E::Reabre: return w.Edit33->text();
        case E::PodeExcluir: return w.Edit34->text();
        case E::GradeMestre: return w.Edit36->text();
        case E::Form: return w.Edit37->text();
        case E::Foco: return w.Edit38->text();
        case E::DataModule: return w.Edit39->text();
        case E::Ok: return w.Edit40->text();
        case E::Cancela: return w.Edit41->text();
        case E::Mensagem: return w.Edit46->text();
        case E::TabelaDep: return w.ComboBox1->currentText();
        case E::CampoDep: return w.ComboBox2->currentText();
        case E::NomeEditaDados: return NomeEditaDados;
        case E::CabecEditaDados: return CabecalhoEditaDados;
        case E::DeclEditaDados: return DeclaracaoEditaDados;
        case E::NomeConfereDados: return NomeConfereDados;
        case E::CabecConfereDados: return CabecalhoConfereDados;
        case E::DeclConfereDados: return DeclaracaoConfereDados;
        case E::NomeNaoExcluir: return NomeFuncaoNaoExcluir;
        case E::NomeTemRegSubord: return NomeFuncaoTemRegSubord;
    }
    return QString();
}

QString Monta(const TFrInterbase& w, const Linha& linha) {
    QString s;
    for (const Peca& p : linha) s += p.texto ? QString::fromUtf8(p.texto) : Valor(w, p.entrada);
    return s;
}

void Acrescenta(const TFrInterbase& w, QStringList& saida, const Texto& texto, const QString& antes = {}) {
    for (const Linha& l : texto) saida << antes + Monta(w, l);
}

QString Preenche(const QString& s, int n) { return Rotinasgerais::CompletaDireita(s, n, QLatin1Char(' ')); }

// The lines appended to a memo: each a paragraph, the first of an empty
// memo without a line before it. The memo's text and the lines go in as a
// text the user edits and saves: whole when the memo holds them, else shown
// in part and read-only, never saved from the part shown. A memo already
// shown in part holds no text to append to: the lines take its place.
void AcrescentaMemo(QPlainTextEdit* memo, const QStringList& linhas) {
    if (linhas.isEmpty()) return;
    const bool inteiro = ui::TextoInteiro(memo);
    const QString antes = inteiro ? memo->toPlainText() : QString();
    const bool soLeitura = memo->isReadOnly() && inteiro;
    ui::PoeTextoEditavel(memo, (antes.isEmpty() ? QString() : antes + QLatin1Char('\n')) + linhas.join(QLatin1Char('\n')));
    if (soLeitura) memo->setReadOnly(true);
}

// The lines of one text, written to the memo when the text ends, also
// when it stops with an error: what was made stays.
class Saida {
public:
    explicit Saida(QPlainTextEdit* memo) : memo_(memo) {}
    ~Saida() { AcrescentaMemo(memo_, linhas); }
    Saida(const Saida&) = delete;
    Saida& operator=(const Saida&) = delete;
    QStringList linhas;

private:
    QPlainTextEdit* memo_;
};

struct Campo {
    QString nome;
    int tipo = ftUnknown;
};

// The fields of the data set behind DBGrid1, the current table's; none
// while no table is open.
std::vector<Campo> Campos(const TFrInterbase& w) {
    std::vector<Campo> v;
    const fb::Query* q = w.DBGrid1->DataSet();
    if (!q || !q->Active()) return v;
    for (int i = 0; i < q->FieldCount(); ++i) v.push_back({q->FieldDefs(i).name, TipoClienteDoCampo(q->FieldDefs(i)).tipo});
    return v;
}

int EditInicial(const TFrInterbase& w) { return text::StrToInt(w.Edit31->text()); }

// The literal routine of a field's value in the save text.
const char* RotinaLiteral(int tipo) {
    if (TipoCampoNumerico(tipo)) return "TrataNumeroFirebird( Edit";
    if (TipoCampoData(tipo)) return "TrataDataFirebird( Edit";
    return "TrataStringFirebird( Edit";
}

const char* const kCodigoDaGrade = "->DataSource->DataSet->FieldByName( \"CODIGO\" )->AsString;";

}  // namespace

// ---------------------------------------------------------------- the driver

void TFrInterbase::CriaTextosEdicao() {
    PrefixoClasse = QStringLiteral("T") + Edit37->text() + QStringLiteral("::");
    NomeEditaDados = QStringLiteral("EditaDados_") + Edit26->text();
    TipoRetorno = QStringLiteral("void __fastcall ");
    DeclaracaoEditaDados = TipoRetorno + NomeEditaDados + QStringLiteral("( void )");
    CabecalhoEditaDados = TipoRetorno + PrefixoClasse + NomeEditaDados + QStringLiteral("( void )");
    NomeConfereDados = QStringLiteral("ConfereDados_") + Edit26->text();
    TipoRetorno = QStringLiteral("bool __fastcall ");
    DeclaracaoConfereDados = TipoRetorno + NomeConfereDados + QStringLiteral("( void )");
    CabecalhoConfereDados = TipoRetorno + PrefixoClasse + NomeConfereDados + QStringLiteral("( void )");
    const bool generica = CheckBox7->isChecked();
    NomeFuncaoNaoExcluir = generica ? Edit34->text() : QStringLiteral("NaoExcluir_") + Edit27->text();
    NomeFuncaoTemRegSubord = generica ? Edit45->text() : Edit27->text() + QStringLiteral("_TemRegSubord");

    CriaTextoAdiciona();
    CriaTextoAltera();
    CriaTextoExclui();
    CriaTextoConsulta();
    CriaTextoConfereDados();
    CriaTextoTelaEdicao();
    CriaTextoSalvaDados();
    CriaTextoDesiste();
    {
        Saida s(Memo29);
        static const Texto cabecalho = {
            {""},
            {E::Tracejada},
            {"// COLOCAR NO ARQUIVO HEADER DE T", E::Form, " (*.H)"},
            {E::Recuo, E::DeclConfereDados, ";"},
            {E::Recuo, E::DeclEditaDados, ";"},
        };
        Acrescenta(*this, s.linhas, cabecalho);
    }
    if (!CheckBox6->isChecked() && !CheckBox7->isChecked()) return;

    TextoHeaderDm.clear();
    TextoFontesDm.clear();
    for (int i = 0; i < 3; ++i) TextoFontesDm << LinhaSeparadora;
    for (int i = 0; i < 3; ++i) TextoHeaderDm << LinhaSeparadora;
    TextoHeaderDm << QStringLiteral("// COLOCAR NO ARQUIVO HEADER DE ") + Edit39->text() + QStringLiteral("(*.H)");
    CriaTextoNaoExcluir();
    CriaTextoTemRegSubord();
    for (int i = 0; i < 3; ++i) TextoFontesDm << LinhaSeparadora;
    for (int i = 0; i < 3; ++i) TextoHeaderDm << LinhaSeparadora;
    // Each list line by line: no empty line after a block.
    AcrescentaMemo(Memo29, QStringList{QString(), QString()} + TextoFontesDm + TextoHeaderDm);
}

// ---------------------------------------------------------- operation texts

void TFrInterbase::CriaTextoAdiciona() {
    Memo29->clear();
    static const Texto t = {
        {E::Curto},
        {"// ADICIONA NA TABELA ", E::Tabela},
        {E::Recuo, E::Op, " = 1;"},
        {E::Recuo, E::Ok, "->Caption = \"ADICIONA\";"},
        {E::Recuo, E::Cancela, "->Caption = \"Desiste\";"},
        {E::Recuo, E::Ok, "->Visible = true;"},
        {E::Recuo, E::Rotulo, "->Caption = \"ADICIONA\";"},
        {E::Recuo, E::NomeEditaDados, "();"},
        {""},
    };
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, t);
}

void TFrInterbase::CriaTextoAltera() {
    static const Texto t = {
        {E::Curto},
        {"// ALTERA A TABELA ", E::Tabela},
        {E::Recuo, E::Op, " = 2;"},
        {E::Recuo, E::Ok, "->Caption = \"ALTERA\";"},
        {E::Recuo, E::Cancela, "->Caption = \"Desiste\";"},
        {E::Recuo, E::Ok, "->Visible = true;"},
        {E::Recuo, E::Rotulo, "->Caption = \"ALTERA DADOS\";"},
        {E::Recuo, E::NomeEditaDados, "();"},
        {""},
    };
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, t);
}

void TFrInterbase::CriaTextoExclui() {
    static const Texto inicio = {
        {E::Curto},
        {"// EXCLUI DA TABELA ", E::Tabela},
        {"    AnsiString codreg = ", E::Grade, kCodigoDaGrade},
    };
    static const Texto guarda = {
        {"    int nao_excluir = ", E::DataModule, "->", E::NomeNaoExcluir, "( codreg );"},
        {"    if( nao_excluir )"},
        {"    {"},
        {"        ShowMessage( \"registro não pode ser excluido por motivo \"+Str(nao_excluir) );"},
        {"    }"},
        {"    else"},
        {"    {"},
    };
    static const Texto operacao = {
        {E::Recuo, E::Op, " = 3;"},
        {E::Recuo, E::Ok, "->Caption = \"EXCLUI\";"},
        {E::Recuo, E::Ok, "->Visible = true;"},
        {E::Recuo, E::Cancela, "->Caption = \"Desiste\";"},
        {E::Recuo, E::Rotulo, "->Caption = \"EXCLUI DADOS\";"},
        {E::Recuo, E::NomeEditaDados, "();"},
    };
    const bool guardada = CheckBox6->isChecked() || CheckBox7->isChecked();
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, inicio);
    if (guardada) Acrescenta(*this, s.linhas, guarda);
    Acrescenta(*this, s.linhas, operacao, guardada ? Recuo : QString());
    if (guardada) s.linhas << Recuo + QStringLiteral("}");
}

void TFrInterbase::CriaTextoConsulta() {
    static const Texto t = {
        {E::Curto},
        {"// CONSULTA REGISTRO DA TABELA ", E::Tabela},
        {E::Recuo, E::Op, " = 4;"},
        {E::Recuo, E::Ok, "->Caption = \"CONSULTA\";"},
        {E::Recuo, E::Ok, "->Visible = false;"},
        {E::Recuo, E::Cancela, "->Caption = \"Volta\";"},
        {E::Recuo, E::Rotulo, "->Caption = \"CONSULTA DADOS\";"},
        {E::Recuo, E::NomeEditaDados, "();"},
        {""},
    };
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, t);
}

void TFrInterbase::CriaTextoConfereDados() {
    static const Texto inicio = {
        {E::Curto},
        {"// CONSISTENCIA DE DADOS DA TABELA ", E::Tabela},
        {E::CabecConfereDados},
        {"{"},
        {E::Recuo, "bool rt = true;"},
    };
    static const Texto lista = {{"/*"}, {E::Recuo, E::Op}};
    static const Texto fim = {{"*/"}, {E::Recuo, "return rt;"}, {"}"}};
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, inicio);
    NumEditAtual = EditInicial(*this);
    Acrescenta(*this, s.linhas, lista);
    const int n = int(Campos(*this).size());
    for (int i = 0; i < n; ++i) {
        EditAtual = QStringLiteral("Edit") + Rotinasgerais::Str(NumEditAtual++);
        s.linhas << Recuo + Recuo + Preenche(EditAtual + QStringLiteral("->Text"), 14) + QStringLiteral("   ;");
    }
    Acrescenta(*this, s.linhas, fim);
}

// ------------------------------------------------------------ edit screen

void TFrInterbase::CriaTextoTelaEdicao() {
    static const Texto inicio = {
        {E::Curto},
        {"// TELA EDIÇÃO DE DADOS DA TABELA ", E::Tabela},
        {E::CabecEditaDados},
        {"{"},
    };
    static const Texto inclusao = {
        {"    ", E::Ok, "->Visible = true;"},
        {"    if( ", E::Op, " == 1 )"},
        {"    {"},
    };
    static const Texto outras = {
        {"        ", E::Painel, "->Visible = true;"},
        {"        ", E::Foco, "->SetFocus();"},
        {"    }"},
        {"    else if( ", E::Op, " == 2 || ", E::Op, " == 3 || ", E::Op, " == 4 )"},
        {"    {"},
        {"        TDataSet *ddd = ", E::Grade, "->DataSource->DataSet;"},
        {"        if( ddd->FieldByName( \"CODIGO\" )->IsNull )"},
        {"        {"},
        {"            ShowMessage( \"tabela vazia ou nenhum registro selecionado\" );"},
        {"            return;"},
        {"        }"},
    };
    static const Texto mostra = {
        {"        ", E::Painel, "->Visible = true;"},
        {"        if( ", E::Op, " == 2 )"},
        {"            ", E::Foco, "->SetFocus();"},
        {"        else if( ", E::Op, " == 4 )"},
        {"        {"},
    };
    static const Texto fim = {
        {"            ", E::Ok, "->Visible = false;"},
        {"        }"},
        {"    }"},
        {"    else"},
        {"        throw Exception( \"ERRO ", E::CabecEditaDados, ": valor do parâmetro operação (\"+Str(", E::Op,
         ")+\") não previsto\");"},
        {"}"},
    };
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, inicio);
    const int inicial = EditInicial(*this);
    const std::vector<Campo> campos = Campos(*this);
    // One pass over the fields, the Edit numbers from Start again.
    auto passa = [&](const std::function<QString(const Campo&)>& linha) {
        NumEditAtual = inicial;
        for (const Campo& c : campos) {
            EditAtual = QStringLiteral("Edit") + Rotinasgerais::Str(NumEditAtual++);
            s.linhas << linha(c);
        }
    };
    const QString texto = QStringLiteral("->Text");
    passa([&](const Campo&) { return QStringLiteral("    ") + EditAtual + QStringLiteral("->ReadOnly = false;"); });
    Acrescenta(*this, s.linhas, inclusao);
    passa([&](const Campo&) {
        const QString l = QStringLiteral("        ") + Preenche(EditAtual + texto, 14);
        if (CheckBox2->isChecked() && EditAtual == Edit35->text())
            return l + QStringLiteral(" = ") + Edit36->text() + QString::fromUtf8(kCodigoDaGrade);
        return l + QStringLiteral(" = \"\";");
    });
    Acrescenta(*this, s.linhas, outras);
    passa([&](const Campo& c) {
        return QStringLiteral("        ") + Preenche(EditAtual + texto, 14) + QStringLiteral(" = ddd->FieldByName( \"") +
               c.nome + QStringLiteral("\" )->AsString;");
    });
    Acrescenta(*this, s.linhas, mostra);
    passa([&](const Campo&) { return QStringLiteral("            ") + EditAtual + QStringLiteral("->ReadOnly = true;"); });
    Acrescenta(*this, s.linhas, fim);
}

// ---------------------------------------------------------------- save text

void TFrInterbase::CriaTextoSalvaDados() {
    static const Texto abertura = {
        {""},
        {E::Curto},
        {"// SALVA DADOS NA TABELA ", E::Tabela},
        {"    AnsiString nometab = \"", E::Tabela, "\";"},
        {"    AnsiString codreg;"},
        {"    int nao_excluir;"},
        {"    try"},
        {"    {"},
        {"        if( ", E::Op, " == 1 || ", E::Op, " == 2 )"},
        {"        {"},
        {"            if( !", E::NomeConfereDados, "() )"},
        {"            {"},
        {"                ShowMessage( \"Não passou na consistência\" );"},
        {"                return;"},
        {"            }"},
        {"        }"},
        {"        if( Pergunta( \"você está propondo uma \"+", E::Rotulo, "->Caption+\". Confirma esta operação\" ) )"},
        {"        {"},
        {"            if( ", E::Op, " == 1 )"},
        {"            {"},
        {"                cmd->Clear();"},
        {"                st2->Clear();"},
        {"                codreg = ", E::DataModule, "->PegaGenProcedure( nometab );"},
        {"                cmd->Add( \"INSERT INTO \"+nometab+\" ( \" );"},
    };
    static const Texto envioInclusao = {
        {"                cmd->Add( st2->Text );"},
        {"                if( Pergunta( cmd->Text ) )"},
        {"                ", E::DataModule, "->EnviaComandoDb( cmd->Text );"},
        {"            }"},
        {"            else if( ", E::Op, " == 2 )"},
        {"            {"},
        {"                cmd->Clear();"},
        {"                st2->Clear();"},
        {"                codreg = ", E::Grade, kCodigoDaGrade},
        {"                cmd->Add( \"UPDATE \"+nometab );"},
        {"                cmd->Add( \"SET\" );"},
    };
    static const Texto exclusao = {
        {"                cmd->Add( st2->Text );"},
        {"                cmd->Add( \"WHERE CODIGO = \"+codreg );"},
        {"                if( Pergunta( cmd->Text ) )"},
        {"                ", E::DataModule, "->EnviaComandoDb( cmd->Text );"},
        {"            }"},
        {"            else if( ", E::Op, " == 3 )"},
        {"            {"},
        {"                cmd->Clear();"},
        {"                st2->Clear();"},
        {"                codreg = ", E::Grade, kCodigoDaGrade},
    };
    static const Texto guardada = {
        {"                nao_excluir = ", E::DataModule, "->", E::NomeNaoExcluir, "( codreg );"},
        {"                if( nao_excluir )"},
        {"                {"},
        {"                    ShowMessage( \"registro não pode ser excluido por motivo \"+Str(nao_excluir) );"},
        {"                }"},
        {"                else"},
        {"                {"},
        {"                    cmd->Add( \"DELETE FROM  \"+nometab );"},
        {"                    cmd->Add( \"WHERE CODIGO = \"+codreg );"},
        {"                    if( Pergunta( cmd->Text ) )"},
        {"                    ", E::DataModule, "->EnviaComandoDb( cmd->Text );"},
        {"                }"},
    };
    static const Texto simples = {
        {"                cmd->Add( \"DELETE FROM  \"+nometab );"},
        {"                cmd->Add( \"WHERE CODIGO = \"+codreg );"},
        {"                if( Pergunta( cmd->Text ) )"},
        {"                ", E::DataModule, "->EnviaComandoDb( cmd->Text );"},
    };
    static const Texto fim = {
        {"            }"},
        {"            else"},
        {"                throw Exception( \"ERRO ROTINA ", E::Form, "::", E::Ok,
         "Click: conteúdo da variável da operação inválida: (\"+Str(", E::Op, ")+\")\" );"},
        {""},
        {"            ", E::Reabre, "( \"\" );"},
        {"        }"},
        {"    }"},
        {"    catch( Exception &e )"},
        {"    {"},
        {"        throw Exception( \"ERRO ROTINA ", E::Form, "::", E::Ok, ": \"+e.Message );"},
        {"    }"},
        {"    ", E::Painel, "->Visible = false;"},
        {""},
    };
    // Converted before anything is written: a bad number writes nothing.
    const int inicial = EditInicial(*this);
    const std::vector<Campo> campos = Campos(*this);
    const int n = int(campos.size());
    const QString margem(16, QLatin1Char(' '));
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, abertura);
    s.linhas << margem + Preenche(QStringLiteral("cmd->Add( \"CODIGO,\" );"), 40) + QStringLiteral("    st2->Add( codreg+\",\" );");
    NumEditAtual = inicial + 1;
    for (int k = 1; k < n; ++k) {
        const QString virgula = k < n - 1 ? QStringLiteral(",") : QString();
        EditAtual = QStringLiteral("Edit") + Rotinasgerais::Str(NumEditAtual);
        s.linhas << margem + Preenche(QStringLiteral("cmd->Add( \"") + campos[size_t(k)].nome + virgula + QStringLiteral("\" );"), 40) +
                        Recuo + QStringLiteral("st2->Add( ") + QString::fromUtf8(RotinaLiteral(campos[size_t(k)].tipo)) +
                        Rotinasgerais::Str(NumEditAtual++) + QStringLiteral("->Text ) +\"") + virgula + QStringLiteral("\" );");
    }
    s.linhas << margem + Preenche(QStringLiteral("cmd->Add( \") VALUES (\" );"), 40) + QStringLiteral("    st2->Add( \")\" );");
    Acrescenta(*this, s.linhas, envioInclusao);
    NumEditAtual = inicial + 1;
    for (int k = 1; k < n; ++k) {
        const QString virgula = k < n - 1 ? QStringLiteral(",") : QString();
        EditAtual = QStringLiteral("Edit") + Rotinasgerais::Str(NumEditAtual);
        s.linhas << margem + Preenche(QStringLiteral("cmd->Add( \"") + campos[size_t(k)].nome, 40) + Recuo +
                        QStringLiteral("= \" + ") + QString::fromUtf8(RotinaLiteral(campos[size_t(k)].tipo)) +
                        Rotinasgerais::Str(NumEditAtual++) + QStringLiteral("->Text ) +\"") + virgula + QStringLiteral("\" );");
    }
    Acrescenta(*this, s.linhas, exclusao);
    Acrescenta(*this, s.linhas, CheckBox6->isChecked() || CheckBox7->isChecked() ? guardada : simples);
    Acrescenta(*this, s.linhas, fim);
}

// --------------------------------------------- cancel and deletion checks

void TFrInterbase::CriaTextoDesiste() {
    static const Texto t = {
        {E::Curto},
        {"// DESISTE DA EDIÇÃO DA TABELA ", E::Tabela},
        {E::Recuo, E::Painel, "->Visible = false;"},
    };
    Saida s(Memo29);
    Acrescenta(*this, s.linhas, t);
}

void TFrInterbase::CriaTextoNaoExcluir() {
    static const Texto fonte = {
        {""},
        {E::Curto},
        {"// NÃO PODE EXCLUIR REGISTRO DA TABELA ", E::Tabela},
        {"bool __fastcall T", E::DataModule, "::", E::NomeNaoExcluir, "( const AnsiString cod )"},
        {"{"},
        {E::Recuo, "bool rt = ", E::NomeTemRegSubord, "( cod );"},
        {E::Recuo, "return rt;"},
        {"}"},
    };
    static const Texto cabecalho = {{E::Recuo, "bool __fastcall ", E::NomeNaoExcluir, "( const AnsiString cod );"}};
    Acrescenta(*this, TextoFontesDm, fonte);
    Acrescenta(*this, TextoHeaderDm, cabecalho);
}

void TFrInterbase::CriaTextoTemRegSubord() {
    static const Texto cabeca = {
        {E::Tracejada},
        {"// TEM REGISTRO SUBORDINADA À TABELA ", E::Tabela},
        {"bool __fastcall T", E::DataModule, "::", E::NomeTemRegSubord, "( const AnsiString cod )"},
    };
    static const Texto declaracao = {{E::Recuo, "bool __fastcall ", E::NomeTemRegSubord, "( const AnsiString cod );"}};
    static const Texto abre = {{"{"}, {"    int rt = 0;"}};
    static const Texto consulta = {
        {"    AnsiString mens;"},
        {"    TDataSource *sss = PegaQueryGenericoVazio();"},
        {"    if( !sss )"},
        {"    {"},
        {"        throw Exception( \"NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)\" );"},
        {"    }"},
        {"    TIBQuery *qqq = (TIBQuery*)sss->DataSet;"},
        {"    try"},
        {"    {"},
        {"        qqq->Close();"},
        {"        qqq->SQL->Clear();"},
        {"        qqq->SQL->Add( \"SELECT CODIGO FROM ", E::TabelaDep, "\" );"},
        {"        qqq->SQL->Add( \"WHERE ", E::CampoDep, " = \"+cod );"},
        {"        qqq->Open();"},
        {"        qqq->First();"},
        {"        rt = !qqq->Eof;"},
        {"        qqq->Close();"},
        {"    }"},
        {"    catch( Exception &e )"},
        {"    {"},
        {"        mens = \"ERRO T", E::DataModule, "::", E::NomeTemRegSubord, "\\n\"+e.Message;"},
        {"        ", E::Mensagem, "->Execute( mens, qqq->SQL );"},
        {"        throw Exception( mens );"},
        {"    }"},
        {"    FechaQueryGenerico( sss );"},
    };
    static const Texto fecha = {{"    return rt;"}, {"}"}};
    Acrescenta(*this, TextoFontesDm, cabeca);
    Acrescenta(*this, TextoHeaderDm, declaracao);
    Acrescenta(*this, TextoFontesDm, abre);
    if (!CheckBox7->isChecked()) Acrescenta(*this, TextoFontesDm, consulta);
    Acrescenta(*this, TextoFontesDm, fecha);
}

// ------------------------------------------------------ the older single text

void TFrInterbase::CriaTextoEdicaoAntigo() {
    Memo29->clear();
    static const Texto guarda = {
        {E::Recuo, "TDataSet *ddd = ", E::Grade, "->DataSource->DataSet;"},
        {E::Recuo, "if( ddd->FieldByName( \"CODIGO\" )->IsNull )"},
        {E::Recuo, "{"},
        {E::Recuo, "    ShowMessage( \"tabela vazia ou nenhum registro selecionado\" );"},
        {E::Recuo, "    return;"},
        {E::Recuo, "}"},
    };
    static const Texto mostraPainel = {{E::Recuo, E::Painel, "->Visible = true;"}};
    static const Texto separa = {{""}, {""}, {E::Tracejada}};
    // Every line of the save block but three begins with Recuo.
    static const Texto salvaInicio = {
        {"AnsiString nometab = \"", E::Tabela, "\";"},
        {"AnsiString codreg;"},
        {"int nao_excluir;"},
        {"try"},
        {"{"},
        {"    if( Pergunta( \"você está propondo uma \"+", E::Rotulo, "->Caption+\". Confirma esta operação\" ) )"},
        {"    {"},
        {"        if( ", E::Op, " == 1 )"},
        {"        {"},
        {"            cmd->Clear();"},
        {"            st2->Clear();"},
        {"            codreg = dmarquivos->PegaGenProcedure( nometab );"},
        {"            cmd->Add( \"INSERT INTO \"+nometab+\" ( \" );"},
    };
    static const Texto salvaAlteracao = {
        {"            cmd->Add( st2->Text );"},
        {"            if( Pergunta( cmd->Text ) )"},
        {"            dmarquivos->EnviaComandoDb( cmd->Text );"},
        {"        }"},
        {"        else if( ", E::Op, " == 2 )"},
        {"        {"},
        {"            cmd->Clear();"},
        {"            st2->Clear();"},
        {"            codreg = ", E::Grade, kCodigoDaGrade},
        {"            cmd->Add( \"UPDATE \"+nometab );"},
        {"            cmd->Add( \"SET\" );"},
    };
    static const Texto salvaExclusao = {
        {"            cmd->Add( st2->Text );"},
        {"            cmd->Add( \"WHERE CODIGO = \"+codreg );"},
        {"            if( Pergunta( cmd->Text ) )"},
        {"            dmarquivos->EnviaComandoDb( cmd->Text );"},
        {"        }"},
        {"        else if( ", E::Op, " == 3 )"},
        {"        {"},
        {"            cmd->Clear();"},
        {"            st2->Clear();"},
        {"            codreg = ", E::Grade, kCodigoDaGrade},
        {"            nao_excluir = dmarquivos->", E::PodeExcluir, "( codreg );"},
        {"            if( nao_excluir )"},
        {"            {"},
        {"                ShowMessage( \"registro não pode ser excluido por motivo \"+Str(nao_excluir) );"},
        {"            }"},
        {"            else"},
        {"            {"},
        {"                cmd->Add( \"DELETE FROM  \"+nometab );"},
        {"                cmd->Add( \"WHERE CODIGO = \"+codreg );"},
        {"                if( Pergunta( cmd->Text ) )"},
        {"                dmarquivos->EnviaComandoDb( cmd->Text );"},
        {"            }"},
        {"        }"},
        {"        else"},
        {"            throw Exception( \"ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação "
         "inválida: (\"+Str(",
         E::Op, ")+\")\" );"},
    };
    static const Texto salvaFim = {
        {"        ", E::Reabre, "( \"\" );"},
        {"    }"},
        {"}"},
        {"catch( Exception &e )"},
        {"{"},
        {"    throw Exception( \"ERRO ROTINA TFrAuditorias::aaa: \"+e.Message );"},
        {"}"},
        {E::Painel, "->Visible = false;"},
    };

    Saida s(Memo29);
    s.linhas << QString() << QString() << LinhaSeparadora;
    const QString texto = QStringLiteral("->Text");
    // The Edit lines of a record read from the grid, from Start again.
    auto lidos = [&](int inicial, const std::vector<Campo>& campos) {
        NumEditAtual = inicial;
        for (const Campo& c : campos) {
            const QString e = QStringLiteral("Edit") + Rotinasgerais::Str(NumEditAtual++);
            s.linhas << Recuo + Preenche(e + texto, 14) + QStringLiteral(" = ddd->FieldByName( \"") + c.nome +
                            QStringLiteral("\" )->AsString;");
        }
    };

    s.linhas << QStringLiteral("// ADICIONA NA TABELA ") + Edit27->text();
    Acrescenta(*this, s.linhas, {{E::Recuo, E::Op, " = 1;"}, {E::Recuo, E::Rotulo, "->Caption = \"INCLUSÃO\";"}});
    const int inicial = EditInicial(*this);
    const std::vector<Campo> campos = Campos(*this);
    NumEditAtual = inicial;
    for (size_t i = 0; i < campos.size(); ++i) {
        const QString e = QStringLiteral("Edit") + Rotinasgerais::Str(NumEditAtual++);
        const QString l = Recuo + Preenche(e + texto, 14);
        s.linhas << (CheckBox2->isChecked() && e == Edit35->text()
                         ? l + QStringLiteral(" = ") + Edit36->text() + QString::fromUtf8(kCodigoDaGrade)
                         : l + QStringLiteral(" = \"\";"));
    }
    Acrescenta(*this, s.linhas, mostraPainel);
    Acrescenta(*this, s.linhas, separa);

    const struct {
        const char* comentario;
        const char* op;
        const char* legenda;
        bool linhasAntes;
    } leituras[] = {
        {"// ALTERA A TABELA ", " = 2;", "->Caption = \"ALTERACÃO\";", true},
        {"// EXCLUI DA TABELA ", " = 3;", "->Caption = \"EXCLUSÃO\";", false},
        {"// CONSULTA REGISTRO DA TABELA ", " = 4;", "->Caption = \"CONSULTA REGISTRO\";", true},
    };
    for (const auto& l : leituras) {
        s.linhas << QString::fromUtf8(l.comentario) + Edit27->text();
        Acrescenta(*this, s.linhas, guarda);
        Acrescenta(*this, s.linhas, {{E::Recuo, E::Op, l.op}, {E::Recuo, E::Rotulo, l.legenda}});
        lidos(inicial, campos);
        Acrescenta(*this, s.linhas, mostraPainel);
        if (l.linhasAntes) s.linhas << QString() << QString();
        s.linhas << LinhaSeparadora;
    }

    const int n = int(campos.size());
    const QString margem(12, QLatin1Char(' '));
    s.linhas << QStringLiteral("// SALVA DADOS NA TABELA ") + Edit27->text();
    Acrescenta(*this, s.linhas, salvaInicio, Recuo);
    s.linhas << Recuo + margem + Preenche(QStringLiteral("cmd->Add( \"CODIGO,\" );"), 40) +
                    QStringLiteral("    st2->Add( codreg+\",\" );");
    NumEditAtual = inicial + 1;
    for (int i = 1; i < n; ++i) {
        const QString virgula = i < n - 1 ? QStringLiteral(",") : QString();
        s.linhas << Recuo + margem + Preenche(QStringLiteral("cmd->Add( \"") + campos[size_t(i)].nome + virgula + QStringLiteral("\" );"), 40) +
                        QStringLiteral("    st2->Add( TrataStringFirebird( Edit") + Rotinasgerais::Str(NumEditAtual++) +
                        QStringLiteral("->Text ) +\"") + virgula + QStringLiteral("\" );");
    }
    s.linhas << Recuo + margem + Preenche(QStringLiteral("cmd->Add( \") VALUES (\" );"), 40) +
                    QStringLiteral("    st2->Add( \")\" );");
    Acrescenta(*this, s.linhas, salvaAlteracao, Recuo);
    NumEditAtual = inicial + 1;
    for (int i = 1; i < n; ++i) {
        const QString virgula = i < n - 1 ? QStringLiteral(",") : QString();
        s.linhas << Recuo + margem + Preenche(QStringLiteral("cmd->Add( \"") + campos[size_t(i)].nome, 40) +
                        QStringLiteral("    = \" + TrataStringFirebird( Edit") + Rotinasgerais::Str(NumEditAtual++) +
                        QStringLiteral("->Text ) +\"") + virgula + QStringLiteral("\" );");
    }
    Acrescenta(*this, s.linhas, salvaExclusao, Recuo);
    s.linhas << QString();
    Acrescenta(*this, s.linhas, salvaFim, Recuo);
    s.linhas << QString() << QString() << QString() << QString() << LinhaSeparadora;

    s.linhas << QStringLiteral("// DESISTE DA EDIÇÃO DA TABELA ") + Edit27->text();
    Acrescenta(*this, s.linhas, {{E::Recuo, E::Painel, "->Visible = false;"}});
    s.linhas << QString() << QString();
}

}  // namespace pranchelo
