#pragma once

// General routines that every window and data module shares: SQL literals,
// text and number forms, dates, folders and files, questions, grid columns
// and the exports of datasets and grids. All free functions without state,
// except the file opener of the exports, which tests replace.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

#include "common/Rotinasfirebird.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QTableWidget;

namespace fb {
class DataSet;
class Query;
class Table;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace Rotinasgerais {

// The failure these routines raise themselves (a value that cannot become
// SQL, a grid-column list that does not fit, a month without a year...).
// what() carries the message as UTF-8; message() gives it back as text.
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem);
    QString message() const { return QString::fromUtf8(what()); }
};

using Rotinasfirebird::IntComZeros;
using Rotinasfirebird::JuntaListaVirgula;

// ---------------------------------------------------------------- SQL literals

// "NULL" for an empty (or blank) value; otherwise the value, untrimmed, with
// every apostrophe doubled, between apostrophes.
QString TrataStringFirebird(const QString& valor);
// "NULL" for an empty value; otherwise the digits and the decimal comma of
// the text as a numeric literal with a decimal point. Points, blanks,
// currency signs and the '/' and '-' of formatted codes are dropped; a minus
// sign in front of the first digit is kept. Raises Erro for a second decimal
// comma. Text without digits gives "0".
QString TrataNumeroFirebird(const QString& valor);
// "<coluna> = <literal>" by the routine above (numero) or by
// TrataStringFirebird; "<coluna> IS NULL" for an empty value or one of
// blanks, whose literal would be NULL and "= NULL" match nothing.
QString IgualOuNulo(const QString& coluna, const QString& valor, bool numero = false);
// "NULL" for an empty value or an unfilled mask, the text NULL as it came,
// otherwise '<mm/dd/yyyy>'. Raises text::ConvertError for a text that is no
// date.
QString TrataDataFirebird(const QString& valor);
QString DataParaSql(const QString& valor);
// mm/dd/yyyy without apostrophes; empty for an empty value, NULL, #NULL# or
// an unfilled mask.
QString DataTextoFirebird(const QString& valor);
QString SqlTextoSemApostrofo(const QString& valor);
// A number of an imported line (its '#' marks removed) as a numeric literal:
// optional sign, digits, thousands points, at most one decimal comma or
// point. Anything else raises Erro naming the value.
QString SqlValor(const QString& valor);
QString SqlDataAccess(const QString& valor);
// An amount a user typed or a file gives as an amount, read exactly:
// blanks at both ends are ignored; then an optional leading minus, digits
// (at most 18) with thousands points only between groups of three, and at
// most one decimal comma followed by digits. "1.234,56" gives 123456 at
// scale -2; "12.50", "abc", "1,2,3", "+5", "5-" and an empty text are
// refused with Erro "VALOR INVÁLIDO no campo <campo>: '<texto>'".
fb::Decimal ValidaValorDigitado(const QString& campo, const QString& texto);
// The same amount at a fixed number of decimal places (the column's), rounded
// half away from zero: "2,675" with 2 places gives 268 at scale -2.
fb::Decimal ValidaValorDigitado(const QString& campo, const QString& texto, int casas);
// The same reading for a caller that words its own refusal: the amount at
// the places given, or nothing when the text is not an amount.
std::optional<fb::Decimal> ValorDigitado(QStringView texto, int casas);
// An amount as the program stores it in a text column (never as a person
// types it): blanks at both ends ignored, then an optional leading minus,
// digits (at most 18 in all) and at most one decimal separator followed by
// digits. The separator is the store's own: a point in the audit's
// configuration rows (AA003_CONFIG, "1000.00"), a comma in the parameter
// list (PARAMETROS, "1234,5"). An empty text reads 0. No thousands
// separator is accepted, so "1.500" is one and a half and "1.000,00" is
// refused, with Erro "VALOR GRAVADO INVÁLIDO em <nome>: '<texto>'". The
// amount comes at the given number of places, rounded half away from zero.
fb::Decimal LeValorGravado(const QString& nome, const QString& texto, int casas, QChar separador = QLatin1Char('.'));
// The form LeValorGravado reads with a point: "-1234.50", "0.00".
QString TextoValorGravado(const fb::Decimal& valor);

QString ConverteDataAccessParaFirebird(const QString& valor);
QString TrocaApostrofos(const QString& texto);
QString NumeroPontoDecimal(const QString& texto);
QString RetiraCerquilha(const QString& texto);
QString TextoSemCerquilhaOuNull(const QString& texto);

// Trim as the literal routines use it: blanks and control characters at
// both ends.
QString Trim(const QString& texto);

// ------------------------------------------------------------ text and numbers

void SeparaTexto(QStringList& lista, const QString& texto, QChar separador);
// Whether a typed key belongs in a digits-only box: the digits 0 to 9,
// Enter, Esc and Backspace.
bool TeclaNumerica(QChar tecla);
QString RetiraOcorrencias(const QString& texto, const QString& alvo);
QString SoDigitos(const QString& texto);
QString FormataCnpj(const QString& texto);
QString FormataCnpj14(const QString& texto);
// A participant's number as printed: the digits of a CPF (eleven at most,
// whose two check digits hold as a CPF's and not as a CNPJ's) as
// 999.999.999-99, any other number as a CNPJ of 14 digits,
// 99.999.999/9999-99 (zeros left over beyond 14 digits dropped); no digits
// give the empty text.
QString FormataCnpjCpf(const QString& texto);
// Whether the text is a CNPJ or a CPF whose check digits hold: digits (dots,
// slash and hyphen allowed between them), at most 14, read as a CPF when
// they are 11 or fewer and hold as one, else as a CNPJ filled to 14 with
// zeros on the left. A number of one repeated digit is none.
bool CnpjOuCpfValido(const QString& texto);
// The refusal of a typed CNPJ or CPF that does not hold, naming the field
// ("CNPJ/CPF INVÁLIDO no campo " + campo + ...); empty when it holds or the
// box is blank.
QString RecusaCnpjCpf(const QString& campo, const QString& texto);
// para == QChar() removes every de.
QString TrocaCaractereValor(const QString& texto, QChar de, QChar para);
bool TextoMaiusculo(const QString& texto);
QString CompletaDireita(const QString& texto, int n, QChar c);
QString CompletaEsquerda(const QString& texto, int n, QChar c);

// Options of an index, combined with '|'.
enum OpcaoIndice : unsigned {
    ixPrimary = 1u << 0,
    ixUnique = 1u << 1,
    ixDescending = 1u << 2,
    ixCaseInsensitive = 1u << 3,
    ixExpression = 1u << 4,
};
QString TextoOpcoesIndice(unsigned opcoes);

QString Str(int64_t n);
QString RepeteCaractere(QChar c, int n);
QString EsquerdaTexto(const QString& texto, int n);
QString RetiraAspas(const QString& texto);

QString FormataValor(double valor);
double ArredondaDuasCasas(double valor);
double ArredondaCasas(double valor, int casas);
QString TextoValorTruncado(double valor, int casas);

// ---------------------------------------------------------------------- dates

int DiaDaData(const QString& data);
int MesDaData(const QString& data);
// The year of a date text. A text that is no date has no year: Erro with
// "erro função Year( <text> )" and the conversion error's text.
int AnoDaData(const QString& data);
QString NomeMes(int mes);
bool AnoBissexto(int ano);
int DiasNoMesAno(int mes, int ano);
// Days of a month that needs no year; February has none without its year and
// raises Erro (DiasNoMesAno knows it).
int DiasNoMes(int mes);
QString TextoPrimeiroDiaMes(int mes, int ano);
QString TextoUltimoDiaMes(int mes, int ano);
QString TextoUltimoDiaMesData(const QString& data);
QString TextoDiaAnterior(const QString& data);
// The same day of the month before, or that month's last day when it is
// shorter (31/03/2010 gives 28/02/2010).
QString TextoMesAnterior(const QString& data);
QString TextoDataPorExtenso(const QString& data);
QString DataAtualTexto();
QString HoraAtualTexto();
int ComparaDatas(const QString& a, const QString& b);
bool DataVazia(const QString& texto);

bool SoDigitosEdit(QLineEdit* edit);
bool MesValidoEdit(QLineEdit* edit);
bool AnoValidoIntervaloEdit(QLineEdit* edit, int anoMinimo, int anoMaximo);
bool AnoValidoEdit(QLineEdit* edit);
// First year AnoValidoEdit accepts.
constexpr int PrimeiroAnoValido = 2010;

// ------------------------------------------- files, folders, dialogs, columns

bool Pergunta(const QString& texto);
void Aviso(const QString& texto);

QString DiretorioAplicacao();
QString NomeExecutavel();
QString CaminhoExecutavelSemExtensao();
QString TextoVersao();

bool ExisteDiretorio(const QString& caminho);
bool ExisteArquivo(const QString& caminho);
bool CriaDiretorio(const QString& caminho);
int ListaArquivos(const QString& mascara, const QString& pasta, QStringList& lista);
int ListaArquivosMascara(const QString& mascara, const QString& pasta, QStringList& lista);
int ContaArquivos(const QString& mascara, const QString& pasta);
// Appends the folder and then, depth first in name order, its subfolders.
// Raises Erro "diretorio [<pasta>] não encontrado" for a missing folder.
// Linked folders are never descended (a link loop cannot trap the walk);
// hidden and read-only ones are left out too, unless todasLegiveis asks for
// every subfolder that can be read (an import from copied media, whose
// folders are often read-only).
void ListaSubdiretorios(const QString& pasta, QStringList& lista, int profundidade, bool todasLegiveis = false);

// Last-write date and time of a file in the packed directory-entry form.
class InfArquivo {
public:
    explicit InfArquivo(const QString& caminho);
    bool Existe = false;
    uint16_t Data = 0;  // day bits 0-4, month bits 5-8, year-1980 bits 9-15
    uint16_t Hora = 0;  // seconds/2 bits 0-4, minutes bits 5-10, hours bits 11-15
    bool Carregado = false;
    QString Nome;
    QString TextoData() const;  // dd/mm/yyyy, "00/00/0000" when missing
    QString TextoHora() const;  // hh:mm:ss, "00:00:00" when missing
};

void LimitaLarguraColsDBGrid(ui::DBGrid* grade, int larguraMaxima);
void LimitaTamanhosColsDBGrid(const QStringList& lista, ui::DBGrid* grade);
void ObtemTamanhosColsDBGrid(QStringList& lista, ui::DBGrid* grade);
void EscondeAbas(ui::PageControl* paginas);
void PreencheComboCampos(QComboBox* combo, const fb::Query& dataset);
// When the table is open: posts a pending insert or edit, then closes it
// unless manterAberta is set.
void GravaTabela(fb::Table& tabela, bool manterAberta);
// The same for any dataset that edits rows (a desktop table): a pending
// insert or edit is posted, then the dataset closes unless kept open.
void GravaTabela(fb::DataSet& tabela, bool manterAberta);

// -------------------------------------------------------------------- exports

QString PastaExportaTxt();
QString PastaExportaHtml();
QString PastaExportaExcel();
QString PastaTmp();
// The folder where the query modules save the SQL texts they log.
QString PastaTextosSql();
// Writes the lines to the file in the Windows code page, each ended by CR LF;
// the file is written aside and put in place whole. Raises Erro naming the
// file when it cannot be written, and an older file of that name stays. A
// character the code page cannot hold is such a failure, said (the
// character and its line) before anything is written.
void GravaLinhasTexto(const QString& arquivo, const QStringList& linhas);
// The refusal GravaLinhasTexto gives the lines for a character the code page
// cannot hold, raised without writing anything: for a save of several files
// that looks at all of them before the first is written.
void RecusaForaDaCp1252(const QString& arquivo, const QStringList& linhas);
// The same for a text that carries its own line breaks: written as given, in
// the Windows code page, aside and then put in place whole, a character the
// code page cannot hold refused before anything is written.
void GravaTextoInteiro(const QString& arquivo, const QString& texto);
void ExportaDataSetTxt(const QString& arquivo, fb::Query& dataset, bool semPergunta);
void ExportaDataSetTxtProgresso(const QString& arquivo, fb::Query& dataset, QProgressBar* barra);
void ExportaCsv(const QString& arquivo, fb::Query& dataset, bool semPergunta);
void ExportaCsvDelimitado(const QString& arquivo, fb::Query& dataset, bool semPergunta, const QString& separador);
void ExportaCsvComCabecalho(const QString& arquivo, fb::Query& dataset, const QStringList& titulos, bool semPergunta);
void ExportaCsvSemAspas(const QString& arquivo, fb::Query& dataset, bool semPergunta);
// The same, with only the named columns, in the order given.
void ExportaCsvSemAspas(const QString& arquivo, fb::Query& dataset, bool semPergunta, const QStringList& colunas);
// The heading lines, then, when the dataset has rows, its field names and one
// line per row, every text by the rule above (quoted only when it holds the
// separator, a quote or a line break). Asks nothing and says nothing of an
// empty dataset (none: the heading lines only); false, after saying so, when
// the file cannot be created.
bool ExportaCsvSemAspasComCabecalho(const QString& arquivo, fb::Query* dataset, const QStringList& cabecalho);
// One line of a CSV file as the exports above write it, split at the
// separator: a field that opens with a quote runs to its closing quote, and
// a doubled quote inside it stands for one quote, so a separator or a line
// break between quotes stays in its field. Every field is kept, an empty last
// one too. False when a quoted field is still open at the end of the text:
// the line goes on in the file's next line.
bool SeparaCamposCsv(QStringList& lista, const QString& linha, QChar separador);
// One value as the exports above write it: quoted, its quotes doubled, only
// when it holds the separator, a quote or a line break.
QString CampoCsvSemAspas(const QString& valor, const QString& separador);
// Every cell of a string grid (row 0 included), after the title lines.
void ExportaExcelStringGrid(QTableWidget* grade, const QString& arquivo, const QStringList& titulos);
// The text with "&", "<" and ">" written as HTML entities, as every HTML
// export writes the texts it is given.
QString TextoHtml(const QString& texto);
void ExportaHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QString& subtitulo);
void EscreveHtmlDataSet(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QString& subtitulo,
                        QProgressBar* barra);

// Hands an exported file to the desktop's program for it. The default opens
// it with QDesktopServices; tests put a recorder in its place. Returns the
// opener it replaces; an empty function restores the default.
using AbridorArquivo = std::function<void(const QString& caminho)>;
AbridorArquivo DefineAbridorArquivo(AbridorArquivo abridor);
void AbreArquivo(const QString& caminho);

}  // namespace Rotinasgerais
