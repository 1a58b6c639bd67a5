/*
 * Builds repeatable Polish texts by drawing words at random from one embedded story.
 */
#include "bench/prose.h"

#include <iterator>
#include <random>
#include <sstream>

#include "tests/support/iconv.h"

namespace {

constexpr const char* STORY = R"(
Pani Halina prowadzi biuro rachunkowe nad piekarnią przy ulicy Źródlanej 14. Co rano, zanim
otworzy okno, stawia czajnik i sprawdza, czy drukarka ma jeszcze papier. Klienci przynoszą faktury
w kopertach, w teczkach, a stolarz z Łowicza w pudełku po butach. Wszystkie dokumenty dostają numer,
datę i miejsce w segregatorze, a potem trafiają do księgi przychodów i rozchodów.

W styczniu pracy jest najwięcej. Trzeba zamknąć stary rok, policzyć towar na półkach i przepisać
remanent na pierwszą stronę nowego tomu. Sklep papierniczy wykazał 18 420,50 zł sprzedaży, warsztat
samochodowy 31 075,00 zł, a kwiaciarnia tylko tyle, ile kosztuje ogrzewanie. Pan Żak, krawiec,
twierdzi, że rachunek za nici na pewno gdzieś ma, i obiecuje poszukać go do wtorku.

Po obiedzie przychodzi praktykant Marek. Wpisuje kolejne pozycje partiami po dwadzieścia, a program
sam dodaje kolumny i przenosi sumy. Kiedy wynik nie zgadza się o siedem groszy, oboje czytają
wydruk od końca, wiersz po wierszu, aż znajdą przestawione cyfry. Zwykle winna jest faktura za
paliwo albo korekta z hurtowni, wystawiona ostatniego dnia kwartału.

Wieczorem zostaje kopia danych na dwie dyskietki: jedna wraca do szafy, druga jedzie tramwajem do
domu. Światło w piekarni już się pali, bo nocna zmiana zaczyna wyrabiać ciasto. Ćma obija się o
klosz nad bramą, zegar na ratuszu bije osiem razy, a na biurku czeka kartka z planem na jutro:
zaliczka na podatek, lista wynagrodzeń, telefon do banku i nowa taśma do drukarki.

Jeśli urząd zażąda wyjaśnień, Halina sięgnie po żółtą teczkę, którą trzyma pod ręką. Od dawna
zbiera w niej zaświadczenia, bo wie, że pod koniec roku łatwo coś przeoczyć.
)";

}  // namespace

std::vector<std::string> polish_texts(std::size_t count, std::size_t length) {
  // Converted before it is split, so that lengths further on count code page 852 bytes, one to a
  // letter, and a cut cannot fall inside a letter.
  std::istringstream story(Iconv("UTF-8", "CP852").convert(STORY));
  // Splitting at white space drops the line breaks too; punctuation stays attached to its word.
  const std::vector<std::string> words(std::istream_iterator<std::string>(story), {});

  // The seed is fixed and the standard fixes the engine's output, so equal arguments give equal
  // texts. One engine serves the whole batch: seeding it anew for each text would make them all
  // alike.
  std::mt19937 random(852);
  std::vector<std::string> texts(count);
  for (std::string& text : texts) {
    while (text.size() < length) text += words[random() % words.size()] + ' ';
    // The last word may overshoot. For length 80, a text of 78 bytes that gains a word of 6 and a
    // blank has 85, and is cut to 80.
    text.resize(length);
  }
  return texts;
}
