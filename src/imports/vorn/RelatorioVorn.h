#pragma once

// The three file-to-file passes that bring a printed item report of the Vorn
// audit-management system into fixed columns, the reading of one numbered
// line into its twenty spans, the substitution list file and the settings
// of the report window.
//
// Every pass streams its origin one whole line at a time into its
// destination and never changes the origin. Lines are handled as the bytes
// of the file (each byte one character, so a line is kept byte for byte);
// texts typed by the user or kept in the settings are written in the Windows
// code page before they are compared with a line.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ini {
class IniFile;
}

namespace vorn {

// Width of an aligned line.
constexpr int kLarguraAlinhada = 352;
// Spans of a numbered line; the description is the ninth.
constexpr int kTrechos = 20;
constexpr int kTrechoDescricao = 9;

// The texts of rules that only a marker names: the finance department's name
// and the administration units' abbreviations of the page header, the
// system's full name of the report title. An empty marker drops nothing.
struct MarcasRelatorio {
    QString Secretaria;
    QString Unidades;
    QString Sistema;
};

// EliminaLinhasImprestaveis: the numbered text of the origin in the
// destination. A page header (the department's marker) after the first one
// starts a new page. False, after its message, when a file cannot be opened.
bool EliminaLinhasImprestaveis(const QString& origem, const QString& destino, const MarcasRelatorio& marcas);
// The same with the markers of the program's settings.
bool EliminaLinhasImprestaveis(const QString& origem, const QString& destino);

// AlinhaTabsLinhaFolha: every numbered line of the origin as one aligned line
// of the destination.
bool AlinhaTabsLinhaFolha(const QString& origem, const QString& destino);

// One substitution: the text to be replaced and its substitute.
using ParSubstituicao = QPair<QString, QString>;

// SubstituiTextos: the origin with, in every line, the first occurrence of
// the first registered text (in list order) that it holds replaced.
bool SubstituiTextos(const QString& origem, const QString& destino, const QList<ParSubstituicao>& pares);

// One span read from a line: its characters trimmed, and the 1-based
// position of the first character it did not take.
class TTrechoTexto {
public:
    TTrechoTexto() = default;
    TTrechoTexto(const QString& texto, int avanco) : Texto(texto), Avanco(avanco) {}
    void Limpa() {
        Texto.clear();
        Avanco = 0;
    }
    QString Texto;
    int Avanco = 0;
};

// A numeric span at the text's start: blanks skipped, then digits, commas,
// points and slashes, with one minus sign allowed in front of a digit.
TTrechoTexto TrechoNumerico(const QString& texto);
// The description span: blanks skipped, then everything up to a run of four
// blanks or the end of the text.
TTrechoTexto TrechoDescricao(const QString& texto);
// Empties the list and fills it with the line's twenty span texts; returns
// the count.
int SeparaTrechosLinha(const QString& linha, QStringList& lista);
// The aligned line of one numbered line (without its line end).
QString LinhaAlinhada(const QString& linhaNumerada);

// The substitution list file: one "text<-->substitute" line per pair.
QString LinhaListaSubstituicao(const ParSubstituicao& par);
// The pairs of a list file, and what the reading found beside them (a last
// line without its end, lines written in UTF-8), empty when nothing.
struct ListaSubstituicao {
    QList<ParSubstituicao> pares;
    QString aviso;
};
// Reads a list file whole; raises Rotinasgerais::Erro, nothing taken, when
// it cannot be read or a line of it is refused (each named by its line and
// field).
ListaSubstituicao LeListaSubstituicao(const QString& arquivo);
// Writes the pairs in the Windows code page; raises Rotinasgerais::Erro when
// the file cannot be written.
void GravaListaSubstituicao(const QString& arquivo, const QList<ParSubstituicao>& pares);

// Settings of the section "ARQUIVO TXT" of the program's settings file.
QString LeIniRelatTxt(ini::IniFile& ini, const QString& secao, const QString& chave, const QString& padrao);
void GravaIniRelatTxt(ini::IniFile& ini, const QString& secao, const QString& chave, const QString& valor);
QString LeIniArqOrigem(ini::IniFile& ini);
QString LeIniArqDestino(ini::IniFile& ini);
void GravaIniArqOrigem(ini::IniFile& ini, const QString& arquivo);
void GravaIniArqDestino(ini::IniFile& ini, const QString& arquivo);
MarcasRelatorio LeMarcasRelatorio(ini::IniFile& ini);
// The same on the program's settings file (IniAplicacao).
QString LeIniArqOrigem();
QString LeIniArqDestino();
void GravaIniArqOrigem(const QString& arquivo);
void GravaIniArqDestino(const QString& arquivo);
MarcasRelatorio LeMarcasRelatorio();

}  // namespace vorn
